/*
 * Runs the lose screen on two timers that Show restarts: one unlocks retry, the other ends the
 * revive offer. Retry leaves the screen and loads the level. Revive goes through a rewarded video,
 * then a short wait, and only then leaves the screen and revives the player.
 */
#include "hub/legacy/UiLose.h"

#include "core/game/GameManager.h"
#include "core/game/Yielders.h"
#include "core/sound/SoundManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/ads/PelicanAdManager.h"

namespace Pelican::UI {

void UiLose::Start() {
    // Show also calls Start, so the flag keeps the listeners from being added twice, which would
    // run a click's action twice.
    if (started_) return;
    started_ = true;
    engine::Ref<UiLose> self = this;
    if (btnRetry)
        btnRetry->onClick.AddListener([self] {
            if (self) self->OnClickBtnRetry();
        });
    if (btnSkipLevel)
        btnSkipLevel->onClick.AddListener([self] {
            if (self) self->OnClickBtnRevive();
        });
}

void UiLose::Show(bool isShown, bool isShowAni) {
    Start();
    UICanvas::Show(isShown, isShowAni);
    if (!isShown) return;
    // Tweens left from an earlier showing are stopped first; otherwise their completion could
    // unlock retry or hide the revive button too early in this one.
    tween.Kill();
    fillTween_.Kill();
    if (btnRetry) btnRetry->setInteractable(false);
    if (txtRetry) {
        engine::Color c = txtRetry->color;
        c.a = 0.0f;
        txtRetry->color = c;
        engine::Ref<engine::Button> retry = btnRetry;
        // Retry becomes clickable when the fade ends, not when it begins: 3 s of delay plus 0.5 s
        // of fade, so 3.5 s after Show.
        tween = engine::Tweens::DOFade(txtRetry.get(), 0.8f, 0.5f).SetDelay(kRetryDelay).OnComplete([retry] {
            if (retry) retry->setInteractable(true);
        });
    } else if (btnRetry) {
        // With no text there is no fade to unlock the button, so it is unlocked at once.
        btnRetry->setInteractable(true);
    }
    if (btnSkipLevel) btnSkipLevel->gameObject()->SetActive(true);
    if (imgSkipLevelBg) {
        imgSkipLevelBg->setFillAmount(0.0f);
        engine::Ref<engine::Button> revive = btnSkipLevel;
        fillTween_ = engine::Tweens::DOFillAmount(imgSkipLevelBg.get(), 1.0f, kReviveSeconds)
                         .SetEase(engine::Ease::Linear)
                         .OnComplete([revive] {
                             if (revive) revive->gameObject()->SetActive(false);
                         });
    }
}

void UiLose::OnClickBtnRetry() {
    OnBackPressed();
    if (auto* gm = GameManager::Instance()) gm->LoadLevel();
    SoundManager::PlayClick();
}

void UiLose::OnClickBtnRevive() {
    // A full fill means the offer has run out. At 4 s the linear fill is 0.4 and the click is
    // accepted; with no fill image the offer has no time limit.
    if (!imgSkipLevelBg || imgSkipLevelBg->fillAmount() < 1.0f) {
        engine::Ref<UiLose> self = this;
        PelicanAdManager::ShowAdsReward(
            [self] {
                // The fill is not tested again, so a video that ends after the ten seconds still
                // revives, provided the screen is still shown.
                if (self && self->IsShow()) self->OnRewardVideo();
            },
            kVideoPlacement, true);
    }
    SoundManager::PlayClick();
}

void UiLose::OnRewardVideo() {
    StartCoroutine(ReviveAfter(0.2f));
}

engine::Routine UiLose::ReviveAfter(float seconds) {
    co_await Yielders::Get(seconds);
    OnBackPressed();
    if (auto* gm = GameManager::Instance()) gm->Revive();
}

}  // namespace Pelican::UI
