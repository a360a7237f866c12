/*
 * Runs a prize wheel whose spins come from a timed free spin or a rewarded video. Show binds the
 * buttons and calls Init, which rebuilds the screen from the player store. A click leads to
 * StartRotateWheel, which picks the slot, and the end of the rotation leads to OnCompleteRotate,
 * which pays it out and calls Init again. The store keeps the spin counts and times, so button
 * states and the countdown are derived afresh at each Init; in between, Update ticks the countdown
 * and grants the free spin at zero.
 */
#include "hub/legacy/LuckyWheel.h"

#include <algorithm>
#include <string>

#include "core/data/PlayerDataManager.h"
#include "core/data/Profile.h"
#include "core/game/GameManager.h"
#include "core/sound/SoundManager.h"
#include "core/ui/PopupDialogCanvas.h"
#include "core/utilities/Helper.h"
#include "engine/core/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "hub/legacy/RewardLuckyWheel.h"
#include "hub/ui/WaitingCanvas.h"
#include "hub/unlock/ItemFreeReward.h"
#include "services/ads/AdManager.h"
#include "services/analytics/Analytics.h"

namespace Pelican::UI {
namespace {

PlayerDataManager* Store() {
    return PlayerDataManager::Instance();
}

}  // namespace

// Show calls this on every opening, so the flag keeps the listeners from being added twice, which
// would run a click's handler twice.
void LuckyWheel::Start() {
    if (started_) return;
    started_ = true;
    engine::Ref<LuckyWheel> self = this;
    if (btnFreeSpin)
        btnFreeSpin->onClick.AddListener([self] {
            if (self) self->OnClickBtnFreeSpin();
        });
    if (btnVideoSpin)
        btnVideoSpin->onClick.AddListener([self] {
            if (self) self->OnClickBtnVideoSpin();
        });
}

void LuckyWheel::Show(bool isShown, bool isShowAni) {
    Start();
    UICanvas::Show(isShown, isShowAni);
    if (isShown) Init();
}

void LuckyWheel::Init() {
    auto* store = Store();
    if (!store || !data) return;
    // Stop the old countdown first: SetupTimeWaitFreeSpin returns early when a free spin is held,
    // and Update would otherwise go on ticking.
    isCoutdown = false;
    for (size_t i = 0; i < listItemRewards.size() && i < data->ListDataRewrds.size(); ++i)
        if (listItemRewards[i]) listItemRewards[i]->Init(data->ListDataRewrds[i]);
    // Read before SetupTimeWaitFreeSpin, which may still grant the spin and then switches the
    // button and clock itself.
    bool free = store->GetFreeSpin() > 0;
    if (btnFreeSpin) btnFreeSpin->setInteractable(free);
    if (objClockFreeSpin) objClockFreeSpin->SetActive(!free);
    SetupFreeRewards();
    SetupTimeWaitFreeSpin();
    // On a new day the daily video spins are refilled and the time is stamped, so later calls that
    // day leave the reduced count alone. This comes before SetLayoutBtnVideoSpin, which reads the
    // count.
    if (Utilities::Helper::CheckNewDay(store->GetTimeLoginSpinVideo())) {
        store->SetNumberWatchDailyVideo(data->NumberSpinDaily);
        store->SetTimeLoginSpinVideo(engine().clock().Now().ToString());
    }
    SetLayoutBtnVideoSpin();
}

void LuckyWheel::SetupFreeRewards() {
    auto* store = Store();
    if (!store || !data) return;
    for (size_t i = 0; i < listItemFreeSpin.size() && i < data->ListDataReceiveFrees.size(); ++i)
        if (listItemFreeSpin[i]) listItemFreeSpin[i]->Init(data->ListDataReceiveFrees[i]);
    int n = store->GetNumberWatchVideoSpin();
    if (txtNumberWatchVideo) txtNumberWatchVideo->setText(std::to_string(n));
    // The bar is full at 10 spins: 7 give 0.7, which puts the marker at x = 528.5 with the default
    // WidthBar of 755. Past 10 the bar stays full while the text shows the real count.
    float ratio = std::min(static_cast<float>(n) / 10.0f, 1.0f);
    if (rectPointNumberWatchVideoSpin)
        rectPointNumberWatchVideoSpin->setAnchoredPosition({ratio * WidthBar, 55});
    if (imgBarProcessWatchVideo) imgBarProcessWatchVideo->setFillAmount(ratio);
}

// Works out the wait from the stored time of the last free spin, so time spent with the wheel
// closed counts too.
void LuckyWheel::SetupTimeWaitFreeSpin() {
    auto* store = Store();
    if (!store || store->GetFreeSpin() > 0) return;
    auto last = engine::DateTime::TryParse(store->GetTimeLoginSpinFreeWheel());
    // A time that can't be parsed counts as a full wait, so the spin is granted at once. A spin
    // 600 seconds ago leaves 1800 - 600 = 1200, shown as 20 minutes and 0 seconds.
    long long passed = last ? (engine().clock().Now() - *last).milliseconds / 1000 : kFreeSpinSeconds;
    long long left = kFreeSpinSeconds - passed;
    if (left <= 0) {
        totalTimeReset = 0;
        if (objClockFreeSpin) objClockFreeSpin->SetActive(false);
        if (btnFreeSpin) btnFreeSpin->setInteractable(true);
        // The free spin is back once its half hour is over.
        store->SetFreeSpin(1);
        return;
    }
    isCoutdown = true;
    totalTimeReset = static_cast<int>(left);
    ShowClock();
    if (objClockFreeSpin) objClockFreeSpin->SetActive(true);
}

void LuckyWheel::ShowClock() {
    if (txtClockFreeSpin)
        txtClockFreeSpin->setText(
            Utilities::Helper::FormatTime(totalTimeReset / 60, totalTimeReset % 60, true));
}

void LuckyWheel::Update() {
    if (!isCoutdown) return;
    // Unscaled time keeps the clock at its normal pace when game time is slowed or paused.
    time += engine().time().unscaledDeltaTime;
    if (time < 1.0f) return;
    time = 0.0f;
    totalTimeReset -= 1;
    if (totalTimeReset <= 0) {
        totalTimeReset = 0;
        isCoutdown = false;
        if (auto* store = Store()) store->SetFreeSpin(1);
        if (btnFreeSpin) btnFreeSpin->setInteractable(true);
        if (objClockFreeSpin) objClockFreeSpin->SetActive(false);
    }
    ShowClock();
}

void LuckyWheel::SetLayoutBtnVideoSpin() {
    auto* store = Store();
    int left = store ? store->GetNumberWatchDailyVideo() : 0;
    if (txtNumberDaily) txtNumberDaily->setText(std::to_string(left));
    if (btnVideoSpin) btnVideoSpin->setInteractable(left > 0);
}

void LuckyWheel::OnClickBtnFreeSpin() {
    auto* store = Store();
    if (!store || store->GetFreeSpin() <= 0) return;
    Pelican::SoundManager::PlayClick();
    // The spin is used up and its time stored before the wheel turns, because the Init after the
    // rotation computes the remaining wait from this stamp.
    store->SetFreeSpin(0);
    store->SetTimeLoginSpinFreeWheel(engine().clock().Now().ToString());
    StartRotateWheel(true);
    isCoutdown = true;
    totalTimeReset = kFreeSpinSeconds;
    ShowClock();
    if (objClockFreeSpin) objClockFreeSpin->SetActive(true);
}

void LuckyWheel::OnClickBtnVideoSpin() {
    Pelican::SoundManager::PlayClick();
    auto* store = Store();
    // The count is only checked here; StartRotateWheel takes one off when the spin begins, so a
    // video that never comes costs nothing.
    if (!store || store->GetNumberWatchDailyVideo() <= 0) return;
    if (auto* waiting = WaitingCanvas::Instance()) waiting->Show("", {}, kWaitingTimeout);
    StartCoroutine(RequestVideoSpin());
}

// Asks the ad manager (not the facade, which would speak for itself) until a video or an answer other
// than "nothing ready" comes, and then speaks for the wheel.
engine::Routine LuckyWheel::RequestVideoSpin() {
    engine::Ref<LuckyWheel> self = this;
    auto onRewarded = [self] {
        // The reward may arrive after the wheel was closed, in which case no spin starts.
        if (self && self->IsShow()) self->OnRewardVideo();
    };
    float elapsed = 0.0f;
    // Starting at the full interval makes the first ask happen at once; at 0.5 seconds apart
    // within 2 seconds there are about four tries.
    float sinceAsked = kVideoAskInterval;
    while (elapsed < kVideoRetrySeconds) {
        if (sinceAsked >= kVideoAskInterval) {
            sinceAsked = 0.0f;
            auto* ads = AdManager::Instance();
            // Code 3 alone keeps the loop going, and a missing ad manager is treated the same way.
            // Any other code ends the wait, and 0 also brings up the no-internet message.
            int code = ads ? ads->ShowAdsReward(onRewarded, kVideoPlacement, false) : 3;
            if (code != 3) {
                if (auto* waiting = WaitingCanvas::Instance()) waiting->Hide();
                if (code == 0) {
                    if (auto* dialog = PopupDialogCanvas::Instance()) dialog->Show("No Internet!");
                    Analytics::LogEventByName("Monetize_reward_no_internet");
                    Analytics::LogEventByName("Monetize_interstitial_no_internet");
                }
                co_return;
            }
        }
        co_await engine::NextFrame();
        float dt = engine().time().unscaledDeltaTime;
        elapsed += dt;
        sinceAsked += dt;
    }
    if (auto* waiting = WaitingCanvas::Instance()) waiting->Hide();
    if (auto* dialog = PopupDialogCanvas::Instance()) dialog->Show("No Video!");
    Analytics::LogEventByName("Monetize_no_reward");
    Analytics::LogEventByName("Monetize_no_reward_no_interstitial");
}

void LuckyWheel::OnRewardVideo() {
    StartRotateWheel(false);
}

void LuckyWheel::OnBackPressed() {
    UICanvas::OnBackPressed();
    Pelican::SoundManager::PlayClick();
}

void LuckyWheel::StartRotateWheel(bool isFree) {
    auto* store = Store();
    if (!store || !data) return;
    if (auto* sound = SoundManager::Instance()) sound->PlaySoundSpin();
    if (btnFreeSpin) btnFreeSpin->setInteractable(false);
    if (btnVideoSpin) btnVideoSpin->setInteractable(false);
    // The prize is settled before the wheel moves. OnCompleteRotate reads slotWheel at the end, so
    // nothing may change it in between.
    slotWheel = data->GetIdLuckyWheel();
    if (!isFree) store->SetNumberWatchDailyVideo(std::max(0, store->GetNumberWatchDailyVideo() - 1));
    // Free and video spins both count toward the milestone bar.
    store->SetNumberWatchVideoSpin(store->GetNumberWatchVideoSpin() + 1);
    engine::Ref<LuckyWheel> self = this;
    auto done = [self] {
        if (self) self->OnCompleteRotate();
    };
    if (!wheel) {
        done();
        return;
    }
    // Slots are 45 degrees apart and 2160 is six full turns, so slot 2 ends at 90 - 2160 = -2070
    // degrees, the same resting position as 90.
    engine::Tweens::DORotate(wheel->transform(), {0, 0, 45.0f * static_cast<float>(slotWheel) - 2160.0f},
                             3.0f)
        .SetEase(engine::Ease::InOutCubic)
        .OnComplete(done);
}

void LuckyWheel::OnCompleteRotate() {
    auto* store = Store();
    auto* gm = GameManager::Instance();
    Profile* profile = gm ? gm->GetProfile() : nullptr;
    if (store && data && slotWheel >= 0 && static_cast<size_t>(slotWheel) < data->ListDataRewrds.size()) {
        const DataRewardLuckyWheel& slot = data->ListDataRewrds[static_cast<size_t>(slotWheel)];
        auto reward = [](void) {
            if (auto* sound = SoundManager::Instance()) sound->PlaySoundReward();
        };
        if (slot.Type == TypeGift::GOLD) {
            if (profile) profile->AddGold(slot.Amount, "lucky_wheel");
            reward();
        } else {
            // Whatever is not GOLD is taken as a skin, and the cast needs TypeGift and
            // TypeEquipment to use the same number for it.
            auto type = static_cast<TypeEquipment>(static_cast<int>(slot.Type));
            // A skin already owned is turned into its gold replacement; a new one is unlocked but
            // not equipped.
            if (store->GetUnlockSkin(type, slot.IdType)) {
                if (profile) profile->AddGold(slot.NumberCoinReplace, "lucky_wheel");
                reward();
            } else {
                store->SetUnlockSkin(type, slot.IdType);
            }
        }
    }
    // StartRotateWheel turned both buttons off; this sets them again from the store.
    Init();
}

}  // namespace Pelican::UI
