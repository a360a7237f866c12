/*
 * Runs a countdown that ends in a revive or a loss. Show resets the state and starts the Countdown
 * routine; the buttons, the video reward and the end of the countdown lead to Finish, where
 * resolved_ lets just the first of them through. A free revive goes straight to the reward path, a
 * later one requests a video first. While that request is pending, Update adds each frame's time
 * to heldSeconds_, which stops the clock that Hold waits on.
 */
#include "core/ui/UiRevive.h"

#include "core/TypeLevelName.h"
#include "core/game/GameManager.h"
#include "core/gateways/AdsGateway.h"
#include "core/kits/ScreenAds.h"
#include "core/sound/SoundManager.h"
#include "core/ui/EndScreenKit.h"
#include "engine/core/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Quillo::Minigame::ToiletPicking {

// Show calls this too, so the bound_ and token checks keep a second call from binding the buttons
// or the ad handler twice.
void UiRevive::Start() {
    if (!bound_) {
        bound_ = true;
        if (btnRevive) btnRevive->onClick.AddListener([this] { OnClickBtnRevive(); });
        if (btnNoThanks) btnNoThanks->onClick.AddListener([this] { OnClickBtnNoThanks(); });
    }
    if (!finishToken_)
        finishToken_ = Pelican::AdsGateway::Get().AddAdFinishedHandler([this] { OnVideoClosed(); });
}

void UiRevive::OnDestroy() {
    Pelican::AdsGateway::Get().RemoveAdFinishedHandler(finishToken_);
}

void UiRevive::Show(bool isShown, bool isShowAni) {
    UICanvas::Show(isShown, isShowAni);
    if (!isShown) return;
    Start();
    Pelican::GameManager* gm = Pelican::GameManager::Instance();
    // A minigame without a LEVEL_NAME value goes by its word, so each keeps its own free revive.
    minigameName = gm ? gm->RunningMinigameLabel() : TypeLevelName::Label(LEVEL_NAME::NONE);
    if (imgVideo) imgVideo->gameObject()->SetActive(!GetFirstTimeFree());
    resolved_ = false;
    pending_ = false;
    InitOnShow();
    if (PlaysRewardSoundOnShow())
        if (Pelican::SoundManager* sound = Pelican::SoundManager::Instance()) sound->PlaySoundReward();
}

bool UiRevive::GetFirstTimeFree() const {
    return engine().prefs().GetInt(FreeReviveKey(), 0) == 0;
}

void UiRevive::SetFirstTimeFree() {
    engine().prefs().SetInt(FreeReviveKey(), 1);
}

void UiRevive::InitOnShow() {
    if (imgCountdownFill) imgCountdownFill->setFillAmount(1.0f);
    StopCountdown();
    countDownCoroutine = StartCoroutine(Countdown());
}

void UiRevive::TweenFill(float to) {
    engine::Image* fill = imgCountdownFill.get();
    if (!fill) return;
    // The fill takes 1.25 s even where a step waits 1 s: digit 3 starts at 0.6 and has reached
    // about 0.44 when the next tween replaces it and goes on from there.
    fillTween_.Kill();
    engine::Ref<engine::Image> ref(fill);
    fillTween_ = engine::Tween::To(
                     fill, [ref] { return ref ? ref->fillAmount() : 0.0f; },
                     [ref](float v) {
                         if (ref) ref->setFillAmount(v);
                     },
                     to, 1.25f)
                     .SetEase(engine::Ease::Linear);
}

// The countdown's own clock: scaled time that stands still while a rewarded video is on its way.
double UiRevive::CountdownNow() {
    return engine().time().time - heldSeconds_;
}

void UiRevive::Update() {
    if (!pending_) return;
    heldSeconds_ += engine().time().deltaTime;
    fillTween_.Pause();
}

engine::Routine UiRevive::Hold(float seconds) {
    // Adding to the previous deadline rather than to the present time keeps late frames from
    // adding up over the steps: two waits of 1.25 end at 2.5 s on the countdown's clock.
    deadline_ += seconds;
    while (CountdownNow() < deadline_ - 1e-6) {
        co_await engine::NextFrame();
        if (!pending_) fillTween_.Play();
    }
}

engine::Routine UiRevive::Countdown() {
    struct Step {
        const char* digit;
        float fill;
        float wait;
    };
    static constexpr Step kSteps[] = {
        {"5", 0.8f, 1.25f}, {"4", 0.6f, 1.25f}, {"3", 0.4f, 1.0f}, {"2", 0.2f, 1.25f}, {"1", 0.0f, 1.25f}};
    // The steps take 6 s in all and the closing 0 another 0.5 s, so an untouched popup is lost
    // after 6.5 s, held time not counted.
    deadline_ = CountdownNow();
    for (const Step& step : kSteps) {
        if (txtCountdownTime) txtCountdownTime->setText(step.digit);
        TweenFill(step.fill);
        co_await Hold(step.wait);
    }
    if (txtCountdownTime) txtCountdownTime->setText("0");
    co_await Hold(0.5f);
    // Cleared first so that StopCountdown, called by Finish, does not stop the routine that is
    // making this very call.
    countDownCoroutine = {};
    Finish(false);
}

void UiRevive::StopCountdown() {
    if (countDownCoroutine) StopCoroutine(countDownCoroutine);
    countDownCoroutine = {};
    fillTween_.Kill();
}

void UiRevive::Finish(bool revived) {
    if (resolved_) return;
    resolved_ = true;
    pending_ = false;
    StopCountdown();
    // Hiding comes before the outcome, so a callback that shows the popup again is not undone.
    Show(false, false);
    if (revived)
        Revived();
    else
        Lost();
}

void UiRevive::OnClickBtnRevive() {
    if (resolved_) return;
    EndScreenKit::Click();
    if (GetFirstTimeFree()) {
        OnVideoReward();
        return;
    }
    if (pending_) return;
    engine::Ref<UiRevive> self(this);
    // Set before the request, since a reward delivered during the call clears the flag in Finish
    // and it must stay cleared.
    pending_ = true;
    int result = ScreenAds::Reward(
        [self] {
            if (self) self->OnVideoReward();
        },
        VideoPlacement());
    if (result != 1 && result != 2) pending_ = false;  // nothing is coming: the countdown goes on
}

void UiRevive::OnVideoClosed() {
    pending_ = false;
}

void UiRevive::OnVideoReward() {
    if (resolved_) return;
    SetFirstTimeFree();
    Finish(true);
}

void UiRevive::OnClickBtnNoThanks() {
    if (resolved_) return;
    EndScreenKit::Click();
    Finish(false);
}

}  // namespace Quillo::Minigame::ToiletPicking
