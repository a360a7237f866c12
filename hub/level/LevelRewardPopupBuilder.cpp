/*
 * Assembles the gift popup as a tree of scene objects and stores the parts that change at run time
 * in the popup component's fields. Build creates the component and its root first, because the two
 * helpers hang their panels on that root and write into the same component. Reward pictures and
 * names are filled in by the popup itself when it reveals a level's rewards. The finished popup is
 * handed to the top bar's left side at the end, which later calls Display on it.
 */
#include "hub/level/LevelRewardPopupBuilder.h"

#include <string>

#include "core/ui/UiController.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "hub/data/HubLevelData.h"
#include "hub/data/HubTables.h"
#include "hub/level/ItemDisplayReward.h"
#include "hub/level/PlayerLevelReward.h"
#include "hub/level/UiDisplayLevelReward.h"
#include "hub/level/UiTopLeftSide.h"
#include "hub/top/UiTop.h"
#include "hub/ui/HubScreenKit.h"

namespace Pelican::LevelRewardPopupBuilder {
namespace {

using engine::Color;
using engine::SceneObject;
using engine::UiFactory;
using engine::UiPlacement;
namespace UL = Quillo::Minigame::UserLevel;
using namespace HubScreenKit;

// The avatar and frame rewards of the new level.
void BuildRewardAvatar(SceneObject* giftRoot, UL::UiDisplayLevelReward* gift) {
    // This holder sits at the same place as the minigame holder. The two may overlap because the
    // popup activates at most one of them per reveal.
    gift->rewardAvatar =
        UiFactory::AddPanel(giftRoot, "RewardAvatar", UiPlacement::Center({0, -200}, {900, 260}));
    // Slot k shows reward k, so this count is also the number of avatar rewards that can be seen
    // at once. The centres are at x = -280, 0 and 280; with slots 240 wide that leaves gaps of 40.
    for (int k = 0; k < 3; ++k) {
        SceneObject* slot = UiFactory::AddPanel(gift->rewardAvatar.get(), "Reward" + std::to_string(k),
                                                UiPlacement::Center({-280.0f + 280.0f * k, 0}, {240, 240}));
        auto* reward = slot->AddComponent<UL::ItemDisplayReward>();
        reward->imgBg = UiFactory::AddImage(slot, "Bg", UiPlacement::Stretch(), "");
        reward->imgIcon = UiFactory::AddImage(slot, "Icon", UiPlacement::Stretch(16), "");
        gift->arrItems.push_back(reward);
    }
}

// The minigame the new level unlocks.
void BuildRewardMinigame(SceneObject* giftRoot, UL::UiDisplayLevelReward* gift) {
    // Feature rewards are shown in this holder too, with their own icon and name, so a change to
    // its layout affects both kinds.
    gift->rewardMinigame =
        UiFactory::AddPanel(giftRoot, "RewardMinigame", UiPlacement::Center({0, -200}, {900, 420}));
    gift->iconGame =
        UiFactory::AddImage(gift->rewardMinigame.get(), "Icon", UiPlacement::Center({0, 60}, {260, 260}), "");
    gift->txtGameName = UiFactory::AddLabel(gift->rewardMinigame.get(), "Name",
                                            UiPlacement::Center({0, -150}, {900, 140}), "", 56);
}

}  // namespace

void Build(SceneObject* canvas, UI::UiController& ui) {
    auto* gift = Screen<UL::UiDisplayLevelReward>(canvas, "UiDisplayLevelReward", 30);
    // The component keeps plain pointers to the hub's tables, so these must outlive the popup.
    gift->dataAvatar = &HubTables::Avatars();
    gift->dataTexture = &HubLevelData();
    SceneObject* giftRoot = gift->gameObject();
    giftRoot->AddComponent<UL::PlayerLevelReward>();
    gift->btnTapToClose =
        UiFactory::AddButton(giftRoot, "BtnTapToClose", UiPlacement::Stretch(), "", {}, kDim);
    UiFactory::AddLabel(giftRoot, "Title", UiPlacement::Center({0, 650}, {900, 140}), "LEVEL UP!", 80);
    auto* box = UiFactory::AddImage(giftRoot, "Gift", UiPlacement::Center({0, 250}, {360, 360}), "gift_box");
    gift->giftSkeletonGraphic = GiftSkeleton(box->gameObject());
    gift->fxOpen = UiFactory::AddImage(giftRoot, "FxOpen", UiPlacement::Center({0, 250}, {560, 560}),
                                       Color(1, 1, 0.6f, 0.4f))
                       ->gameObject();
    BuildRewardAvatar(giftRoot, gift);
    BuildRewardMinigame(giftRoot, gift);
    gift->objTapToClose = UiFactory::AddLabel(giftRoot, "TapToClose",
                                              UiPlacement::Center({0, -700}, {900, 100}), "TAP TO CLOSE", 48)
                              ->gameObject();
    // Taps must reach the full-screen button behind the pictures, so every image except the
    // button's own stops taking raycasts. This has to run after both helpers, or the images they
    // add would be missed and could swallow the tap.
    for (auto* img : giftRoot->GetComponentsInChildren<engine::Image>(true))
        if (img->gameObject() != gift->btnTapToClose->gameObject()) img->raycastTarget = false;
    // The top bar and its left side are dereferenced unchecked and must already exist here.
    ui.UiTop->UiTopLeftSide->UiDisplayLevelReward = gift;
}

}  // namespace Pelican::LevelRewardPopupBuilder
