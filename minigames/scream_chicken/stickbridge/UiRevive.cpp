/*
 * Offers a second try against a running countdown that ends in one of two ways. Grant revives
 * through the level manager, while a timeout or a refusal hides the popup and shows the end screen
 * as a loss. The stored kFreeKey flag decides whether a revive needs the video, and
 * countDownCoroutine_ lets Show and the buttons stop the countdown.
 */
#include "minigames/scream_chicken/stickbridge/UiRevive.h"

#include <string>

#include "core/SharedEnums.h"
#include "core/game/Yielders.h"
#include "core/kits/ScreenAds.h"
#include "core/sound/SoundManager.h"
#include "engine/core/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "minigames/scream_chicken/stickbridge/SBridge_LevelManager.h"

namespace Quillo::Minigame::StickBridge {

void UiRevive::Show(bool isShown, bool isShowAni) {
    UICanvas::Show(isShown, isShowAni);
    if (!isShown) return;
    if (imgVideo) imgVideo->SetActive(engine().prefs().GetInt(kFreeKey, 0) == 1);
    if (imgCountdownFill) imgCountdownFill->setFillAmount(1.0f);
    // Showing the popup again would otherwise leave the old countdown running beside the new one.
    StopCountDown();
    countDownCoroutine_ = StartCoroutine(CountDown());
}

engine::Routine UiRevive::CountDown() {
    for (int second = 5; second >= 1; --second) {
        if (txtCountdownTime) txtCountdownTime->setText(std::to_string(second));
        // The fill glides to the value due when the second ends: 4 * 0.2 = 0.8 during second 5,
        // and 0 during second 1.
        if (imgCountdownFill)
            engine::Tweens::DOFillAmount(imgCountdownFill.get(), static_cast<float>(second - 1) * 0.2f, 1.0f)
                .SetEase(engine::Ease::Linear);
        co_await Pelican::Yielders::Get(1.0f);
    }
    if (txtCountdownTime) txtCountdownTime->setText("0");
    co_await Pelican::Yielders::Get(0.1f);
    // The routine is about to finish by itself, so its handle is dropped and a later StopCountDown
    // finds nothing to stop.
    countDownCoroutine_ = {};
    Show(false, true);
    if (levelManager) levelManager->ShowUiEndgame(LevelResult::Lose);
}

void UiRevive::StopCountDown() {
    if (countDownCoroutine_.id != 0) StopCoroutine(countDownCoroutine_);
    countDownCoroutine_ = {};
}

void UiRevive::OnClickBtnRevive() {
    Pelican::SoundManager::PlayClick();
    if (engine().prefs().GetInt(kFreeKey, 0) != 1) {
        Grant();
        return;
    }
    engine::Ref<UiRevive> self = this;
    ScreenAds::Reward(
        [self] {
            // The countdown is not stopped for the video, so the popup may have closed by now; the
            // reward counts only while it is still shown.
            if (self && self->IsShow()) self->Grant();
        },
        kPlacement);
}

void UiRevive::Grant() {
    engine().prefs().SetInt(kFreeKey, 1);
    StopCountDown();
    Show(false, true);
    if (levelManager) levelManager->Revive();
}

void UiRevive::OnClickBtnNoThanks() {
    Pelican::SoundManager::PlayClick();
    StopCountDown();
    Show(false, true);
    if (levelManager) levelManager->ShowUiEndgame(LevelResult::Lose);
}

}  // namespace Quillo::Minigame::StickBridge
