/*
 * Handles one button in a row of item choices. The row fills it through Init with an item index, a
 * sprite and a lock flag, and a tap either stores that index straight away or starts a rewarded
 * video first. Both ways end in Choose, which writes the index through the row, has the row refill
 * its buttons, and then runs ActionTouchBtn.
 */
#include "hub/chooser/ItemChoose.h"

#include "core/TypeLevelName.h"
#include "core/game/GameManager.h"
#include "core/sound/SoundManager.h"
#include "engine/core/Engine.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "hub/chooser/UIChooseItem.h"
#include "services/ads/PelicanAdManager.h"
#include "services/analytics/GameService.h"
#include "services/analytics/runtime/helpers/SelectContentHelper.h"

namespace Pelican {

void ItemChoose::Bind() {
    // A second listener on the same button would handle each tap twice, and Init calls this on
    // every refill.
    if (bound_) return;
    bound_ = true;
    engine::Ref<ItemChoose> self = this;
    if (btnChoose)
        btnChoose->onClick.AddListener([self] {
            if (self) self->OnClickBtnChoose();
        });
}

void ItemChoose::Init(int numBtn, const std::string& imgBtn, bool locked, UIChooseItem* row, int numNow) {
    Bind();
    isVideo = locked;
    uIChooseItem = row;
    // Two backgrounds are needed here, since index 1 marks the current choice and index 0 the
    // rest.
    if (iconBG && row && row->spriteBG.size() > 1)
        iconBG->setSprite(engine::SpriteLibrary::Load(row->spriteBG[numBtn == numNow ? 1 : 0]));
    if (iconBtn) {
        iconBtn->setSprite(engine::SpriteLibrary::Load(imgBtn));
        iconBtn->SetNativeSize();
    }
    numChoose = numBtn;
    if (objVideo) objVideo->SetActive(locked);
}

void ItemChoose::Choose() {
    if (!uIChooseItem) return;
    uIChooseItem->SetChoice(numChoose);
    // The refill follows SetChoice because it compares each item with the stored choice to pick
    // the background.
    uIChooseItem->ResetUI();
    if (ActionTouchBtn) ActionTouchBtn();
}

void ItemChoose::OnVideoRewarded() {
    if (!uIChooseItem) return;
    // The flag is written before Choose, whose refill reads it again through GetIsVideo and so
    // drops the lock and the video mark.
    engine().prefs().SetInt(uIChooseItem->VideoKey(numChoose), 1);
    Choose();
}

void ItemChoose::OnClickBtnChoose() {
    if (isVideo && uIChooseItem) {
        engine::Ref<ItemChoose> self = this;
        PelicanAdManager::ShowAdsReward(
            [self] {
                if (self) self->OnVideoRewarded();
            },
            uIChooseItem->stringDataVideo, true);
    } else {
        Choose();
    }
    auto* gm = GameManager::Instance();
    // An unnamed entry (a challenge game) reports its word, a named minigame its LEVEL_NAME label.
    std::string label = gm ? gm->RunningMinigameLabel() : TypeLevelName::Label(LEVEL_NAME::NONE);
    if (GameService* gs = GameService::Instance())
        if (auto* hub = gs->AnalyticService())
            Corvid::Analytics::Runtime::Helpers::SelectContentHelper::LogSelectContent(
                *hub, label + "_" + std::to_string(numChoose), "skin_select", "");
    if (auto* sound = SoundManager::Instance()) sound->PlaySoundButton();
}

}  // namespace Pelican
