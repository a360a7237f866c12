/*
 * Offers to revive the board for a rewarded video. The continue button requests the video, and
 * only its reward callback resumes the game through FruitsManager and closes the panel.
 */
#include "minigames/brainrot_voice/merge/UIContinue.h"

#include "core/sound/SoundManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "minigames/brainrot_voice/merge/FruitsManager.h"
#include "services/ads/PelicanAdManager.h"

namespace Minigame::MergeBrainrot {

void UIContinue::Start() {
    // The listeners hold a Ref and test it, so a click after the panel is gone does nothing.
    engine::Ref<UIContinue> self = this;
    if (btnContinue)
        btnContinue->onClick.AddListener([self] {
            if (self) self->OnClickBtnContinue();
        });
    if (btnNoThanks)
        btnNoThanks->onClick.AddListener([self] {
            if (self) self->OnClickBtnNoThanks();
        });
}

void UIContinue::OnClickBtnContinue() {
    Pelican::SoundManager::PlayClick();
    FruitsManager* manager = FruitsManager::Ins.get();
    // Without a manager this is false and the fruit placement is used.
    bool brainrot = manager && manager->IsBrainrot();
    engine::Ref<UIContinue> self = this;
    Pelican::PelicanAdManager::ShowAdsReward(
        [self] {
            if (self) self->OnRewardContinue();
        },
        brainrot ? kBrainrotPlacement : kFruitPlacement, true);
}

void UIContinue::OnRewardContinue() {
    if (FruitsManager* manager = FruitsManager::Ins.get()) manager->Continue();
    // The panel closes even when no manager was there to continue the game.
    gameObject()->SetActive(false);
}

void UIContinue::OnClickBtnNoThanks() {
    Pelican::SoundManager::PlayClick();
}

void UIContinue::ChangleImgFollowTheme(bool isThemeLen) {
    if (!objImgLen || !objImgBrainrot) return;
    objImgLen->SetActive(isThemeLen);
    objImgBrainrot->SetActive(!isThemeLen);
}

}  // namespace Minigame::MergeBrainrot
