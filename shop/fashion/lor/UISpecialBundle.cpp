/*
 * Offers one outfit, shown on a preview character, for stars or for a rewarded video. Init must
 * come first, since it stores the bundle that GetBundle later hands over. Both ways of paying meet
 * in GetBundle, which completes the level's phases, passes the outfit to the level manager and
 * closes the popup.
 */
#include "shop/fashion/lor/UISpecialBundle.h"

#include "core/data/PlayerDataManager.h"
#include "core/data/SaveStep.h"
#include "core/game/GameManager.h"
#include "core/ui/UiController.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "services/ads/PelicanAdManager.h"
#include "services/analytics/Analytics.h"
#include "shop/fashion/CharacterAnimation.h"
#include "shop/fashion/CharacterManager.h"
#include "shop/fashion/CharacterSkinChanger.h"
#include "shop/fashion/SoundManagerFashion.h"
#include "shop/fashion/lor/LevelManagerLOR.h"

namespace Pelican::LeftOrRight {

void UISpecialBundle::Awake() {
    if (btnBack)
        btnBack->onClick.AddListener([this] {
            SoundManagerFashion::Click();
            Show(false, true);
        });
    if (btnUnlockCoin) btnUnlockCoin->onClick.AddListener([this] { OnClickUnlockCoin(); });
    if (btnUnlockVideo) btnUnlockVideo->onClick.AddListener([this] { OnClickUnlockVideo(); });
}

// The popup opens and shows its price even for a null bundle; only the preview is skipped.
void UISpecialBundle::Init(const DataSkinRef& bundle) {
    bundle_ = bundle;
    Show(true, true);
    if (txtPrice) txtPrice->setText(std::to_string(bundlePrice));
    if (!bundle || !character || !character->skinChanger) return;
    auto skins = bundle->GetSkins(Gender::Female);
    auto colors = bundle->GetSkinColor(Gender::Female);
    character->skinChanger->EquipSkin(&skins, &colors, false);
    if (character->characterAnimation) character->characterAnimation->PlayLoopRandomPoseAnim();
}

void UISpecialBundle::OnClickUnlockCoin() {
    SoundManagerFashion::Click();
    PlayerDataManager* player = PlayerDataManager::Instance();
    if (!player) return;
    // With a price of 150, 149 stars open the stamp shop and charge nothing, while 150 are enough
    // and leave 0.
    if (player->GetStar() < bundlePrice) {
        GameManager* gm = GameManager::Instance();
        if (gm && gm->UiController() && gm->UiController()->PopupShopStamp)
            gm->UiController()->PopupShopStamp->Show(true, true);
        return;
    }
    // The stars and the bundle's items are saved as one step.
    Pelican::SaveStep::Run("Special bundle", [&] {
        player->AddStar(-bundlePrice);
        player->SetTotalStampSpend(bundlePrice);
        // Logged after the total is updated, because the event reads that total back.
        Analytics::LogEventSpendStamp(bundlePrice, kSpendPosition, player->GetTotalStampSpend());
        GetBundle();
    });
}

void UISpecialBundle::OnClickUnlockVideo() {
    SoundManagerFashion::Click();
    // The reward may arrive after the popup is gone, so the callback holds a Ref and tests it.
    engine::Ref<UISpecialBundle> self(this);
    PelicanAdManager::ShowAdsReward(
        [self] {
            if (self) self->GetBundle();
        },
        "video_bundle_ingame_lor");
}

void UISpecialBundle::GetBundle() {
    LevelManagerLOR* lor = LevelManagerLOR::Instance();
    if (!lor || !bundle_) return;
    engine::Ref<UISpecialBundle> self(this);
    // The callback keeps its own reference, so a later Init with another bundle cannot change what
    // was bought, and the outfit is applied even if the popup no longer exists.
    DataSkinRef bundle = bundle_;
    lor->CompleteAllPhasesWithCallback([self, bundle] {
        if (LevelManagerLOR* m = LevelManagerLOR::Instance()) m->SetBundleOutfit(*bundle);
        if (self) self->Show(false, true);
    });
}

}  // namespace Pelican::LeftOrRight
