/*
 * Grants experience and plays the gain in a side panel, level by level. The gain is saved first
 * and then replayed from the values before it: Play slides the panel in, StartFlight sends icons
 * to the bar, FillExpBar fills the bar once per level-up, and DisappearLeftSide takes the panel
 * out. A reward popup pauses the chain until its closing calls FillExpBar again. The flags
 * isAnimating, flightStarted_, levelFilling_ and waitingReward_ record where the chain stands, so
 * that a later gain joins it instead of restarting it.
 */
#include "hub/level/UiTopLeftSide.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/PelicanExtensions.h"
#include "core/data/PlayerLevelDataManager.h"
#include "core/data/SaveStep.h"
#include "core/game/Yielders.h"
#include "core/sound/SoundManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "hub/level/PlayerLevelController.h"
#include "hub/level/UiDisplayLevelReward.h"
#include "hub/level/UiTopExp.h"
#include "hub/ui/HubTweens.h"
#include "hub/ui/MinigameLayering.h"
#include "services/analytics/SDKManager.h"

namespace Quillo::Minigame::UserLevel {

using engine::Ease;

void UiTopLeftSide::Init() {
    HubTweens::AnchorX(leftSideHolder.get(), pendingPosX, 0.1f, Ease::OutQuad);
    isAnimating = false;
    flightStarted_ = false;
    levelFilling_ = false;
    waitingReward_ = false;
    if (txtAddedAmount) txtAddedAmount->gameObject()->SetActive(false);
}

void UiTopLeftSide::ToggleNoInteractPanel(bool isOn) {
    if (noInteractPanel) noInteractPanel->SetActive(isOn);
}

bool UiTopLeftSide::HubCovered() const {
    auto* layering = engine().FindObjectOfType<Pelican::UI::MinigameLayering>();
    return layering && layering->hubBarsAway();
}

// A gain takes one of three routes: saved now and shown later when a minigame covers the bar,
// played at once when the panel is idle, or added to the chain already playing. At the maximum
// level it is dropped before anything is granted.
void UiTopLeftSide::AddExpToLeftSideHalfAnim(float amount) {
    PlayerLevelController* controller = PlayerLevelController::Instance();
    if (!controller) {
        engine::Log::Warning("Experience gain without a player level controller.");
        return;
    }
    if (controller->IsMaxLevel()) return;
    if (HubCovered()) {
        // A minigame covers the bar: the experience counts now, the bar shows it on the way back. (Played
        // under the minigame, its blocker and reward popup would wait there unseen and hold the hub.)
        if (!HasDeferredGain()) {
            // The first covered gain fixes the starting point and later ones just add to it. From
            // level 4 with 30 points, gains of 50 and 60 become one of 110 with one level-up,
            // replayed from 30.
            deferred_.expBefore = controller->CurrentExp();
            deferred_.levelBefore = controller->Level();
        }
        int gained = Grant(*controller, amount);
        deferred_.amount += amount;
        deferred_.levelUps += gained;
        return;
    }
    Gain gain;
    bool busy = isAnimating;
    // The old values must be read before Grant, which changes the controller.
    gain.expBefore = controller->CurrentExp();
    gain.levelBefore = controller->Level();
    int gained = Grant(*controller, amount);
    gain.amount = amount;
    gain.levelUps = gained;
    if (!busy) {
        Play(gain);
        return;
    }
    // A gain that arrives while an earlier one still plays keeps the level-ups not shown yet.
    numberOfLevelUp += gained;
    if (numberOfLevelUp > 0) ToggleNoInteractPanel(true);
    // The last fill of the earlier gain is replaced by the new chain; a level fill or an open reward popup
    // picks the new level-ups up by itself, and a panel still coming in starts the chain later.
    if (flightStarted_ && !levelFilling_ && !waitingReward_) FillExpBar(controller);
}

int UiTopLeftSide::Grant(PlayerLevelController& controller, float amount) {
    // The experience, the levels it raises and the lifetime total are saved as one step.
    int gained = 0;
    // The same test as in AddExp is made here so that a refused award never reaches the lifetime
    // total, nor the cast to int, which is undefined for NaN or values out of range.
    if (!std::isfinite(amount) || std::fabs(amount) > PlayerLevelController::kMaxAward) {
        controller.AddExp(amount, gained);  // refuses it with an error
        return 0;
    }
    Pelican::SaveStep::Run("Experience", [&] {
        controller.AddExp(amount, gained);
        // The lifetime total takes whole points: an award of 12.7 adds 12.
        if (Pelican::SDKManager* sdk = Pelican::SDKManager::Instance()) sdk->AddExp(static_cast<int>(amount));
    });
    return gained;
}

// The deferred experience was already granted when it arrived, so this affects only the display.
// Granting it again would count it twice.
void UiTopLeftSide::PlayDeferredGain() {
    if (!HasDeferredGain()) return;
    Gain gain = deferred_;
    // Cleared before playing, so that the same gain cannot be shown a second time.
    deferred_ = Gain{};
    if (isAnimating) {
        numberOfLevelUp += gain.levelUps;
        if (numberOfLevelUp > 0) ToggleNoInteractPanel(true);
        if (flightStarted_ && !levelFilling_ && !waitingReward_)
            FillExpBar(PlayerLevelController::Instance());
        return;
    }
    Play(gain);
}

void UiTopLeftSide::Play(const Gain& gain) {
    float amount = gain.amount;
    // The controller already holds the result, so the bar and the level text are set back to the
    // state before the gain.
    if (expFill) expFill->setFillAmount(gain.expBefore / PlayerLevelController::kExpPerLevel);
    ToggleNoInteractPanel(true);
    oldLevel = gain.levelBefore;
    if (txtLevelLeft) txtLevelLeft->setText(std::to_string(oldLevel + 1));
    if (topExp) topExp->Follow(oldLevel + 1, gain.expBefore / PlayerLevelController::kExpPerLevel, 0.0f);
    numberOfLevelUp = gain.levelUps;

    // Staging: the amount label comes in, the icons wait at shuffled points, the panel slides in and the
    // flight into the bar starts when it has arrived.
    isAnimating = true;
    flightStarted_ = false;
    // The delayed label fade of an earlier gain would otherwise hide the new label too soon.
    StopAllCoroutines();
    // After the shuffle icon i takes point i, so the icons appear in a different arrangement from
    // gain to gain.
    PelicanExtensions::Shuffle(arrPresetPos);
    if (txtAddedAmount && iconAddedAmount) {
        txtAddedAmount->color = engine::Color(1, 1, 1, 0);
        iconAddedAmount->color = engine::Color(1, 1, 1, 0);
        txtAddedAmount->setText(std::string("+").append(std::to_string(static_cast<int>(amount))));
        txtAddedAmount->gameObject()->SetActive(true);
        HubTweens::Fade(txtAddedAmount.get(), 1.0f, 0.5f, Ease::OutQuad);
        HubTweens::Fade(iconAddedAmount.get(), 1.0f, 0.5f, Ease::OutQuad);
        if (auto* rt = txtAddedAmount->gameObject()->GetComponent<engine::RectTransform>())
            HubTweens::AnchorY(rt, txtActivePosY, 0.5f, Ease::OutBack);
    }
    for (size_t i = 0; i < arrMovingExp.size(); ++i) {
        engine::RectTransform* icon = arrMovingExp[i].get();
        if (!icon) continue;
        engine::RectTransform* preset = i < arrPresetPos.size() ? arrPresetPos[i].get() : nullptr;
        if (preset) {
            icon->transform()->setPosition(preset->transform()->position());
            icon->transform()->setRotation(preset->transform()->rotation());
        }
        icon->transform()->setLocalScale({0, 0, 0});
        icon->gameObject()->SetActive(true);
        // Each icon takes 0.05 s longer than the one before: icon 0 grows in 0.25 s, icon 4 in
        // 0.45 s.
        HubTweens::Scale(icon->gameObject(), 1.0f, 0.25f + 0.05f * static_cast<float>(i), Ease::OutBack);
    }
    // The callbacks hold a checked reference because they may run after this object is gone.
    engine::Ref<UiTopLeftSide> self = this;
    panelTween_ = HubTweens::AnchorX(leftSideHolder.get(), activePosX, 0.5f, Ease::OutQuad);
    // When no tween was started, no completion would arrive and the input blocker would stay on;
    // the next step is therefore called directly. The later stages follow the same pattern.
    if (panelTween_.IsActive()) {
        panelTween_.OnComplete([self] {
            if (self) self->StartFlight();
        });
    } else {
        StartFlight();
    }
    CoroutineDelayedCall(2.0f, [self] {
        if (self) self->FadeLabelOut();
    });
}

void UiTopLeftSide::StartFlight() {
    // From here on a new gain may call FillExpBar itself; before this point it just raises the
    // count and leaves the start to the flight.
    flightStarted_ = true;
    if (auto* sound = Pelican::SoundManager::Instance()) sound->PlayFxSound(Pelican::GameSound::Stamp_Flying);
    for (size_t i = 0; i < arrMovingExp.size(); ++i) {
        engine::RectTransform* icon = arrMovingExp[i].get();
        if (!icon || !icon->gameObject()->activeSelf() || !iconExp) continue;
        float duration = 0.25f + 0.05f * static_cast<float>(i);
        HubTweens::RotateTo(icon->gameObject(), engine::Quaternion{}, duration, Ease::InQuad);
        engine::Ref<engine::SceneObject> obj = icon->gameObject();
        HubTweens::MoveWorld(icon->gameObject(), iconExp->transform()->position(), duration, Ease::InQuad)
            .OnComplete([obj] {
                if (obj) obj->SetActive(false);
                if (auto* sound = Pelican::SoundManager::Instance())
                    sound->PlayFxSound(Pelican::GameSound::Stamp_Acquired);
            });
    }
    // The bar starts filling together with the flight and does not wait for the icons to land.
    FillExpBar(PlayerLevelController::Instance());
}

void UiTopLeftSide::FadeLabelOut() {
    if (!txtAddedAmount) return;
    HubTweens::Fade(iconAddedAmount.get(), 0.0f, 0.5f, Ease::OutQuad);
    engine::Ref<engine::Text> label = txtAddedAmount;
    float y = txtPendingPosY;
    // The label returns to its pending height once hidden, so that the next gain can slide it in
    // from there again.
    auto hide = [label, y] {
        if (!label) return;
        label->gameObject()->SetActive(false);
        if (auto* rt = label->gameObject()->GetComponent<engine::RectTransform>())
            rt->setAnchoredPosition({rt->anchoredPosition().x, y});
    };
    auto fade = HubTweens::Fade(txtAddedAmount.get(), 0.0f, 0.5f, Ease::OutQuad);
    if (fade.IsActive()) {
        fade.OnComplete(hide);
    } else {
        hide();
    }
}

// Plays one step of the chain per call: a full bar for a pending level-up, or the last partial
// fill when none is left. With two level-ups from level 4 and 80 points left, the bar fills for
// level 5, fills for level 6, then stops at 0.8 and the panel leaves.
void UiTopLeftSide::FillExpBar(PlayerLevelController* controller) {
    // The popup's close button also arrives here, which ends the wait for it.
    waitingReward_ = false;
    fillTween_.Kill();
    if (panelTween_.IsActive() && flightStarted_) panelTween_.Kill();  // a leave in progress is called off
    engine::Ref<UiTopLeftSide> self = this;
    engine::Ref<PlayerLevelController> level = controller;
    if (numberOfLevelUp > 0) {
        levelFilling_ = true;
        auto onFull = [self, level] {
            if (!self) return;
            UiTopLeftSide* side = self.get();
            side->levelFilling_ = false;
            if (side->expFill) side->expFill->setFillAmount(0.0f);
            --side->numberOfLevelUp;
            // The shown level is raised before the reward lookup, so the rewards are those of the
            // level just reached.
            ++side->oldLevel;
            if (side->txtLevelLeft) side->txtLevelLeft->setText(std::to_string(side->oldLevel + 1));
            if (side->topExp) side->topExp->Follow(side->oldLevel + 1, 0.0f, 0.0f);
            const std::vector<DataLevelReward>* rewards = nullptr;
            if (level && level->IsHaveRewards(side->oldLevel, rewards) && rewards && !rewards->empty()) {
                // The level's rewards and their received mark are saved as one step.
                bool shown = false;
                Pelican::SaveStep::Run("Level reward", [&] {
                    PlayerLevelDataManager::SetRewardReceived(side->oldLevel);
                    if (!side->UiDisplayLevelReward) return;
                    side->waitingReward_ = true;
                    side->UiDisplayLevelReward->Display(*rewards);
                    shown = true;
                });
                // The chain pauses here; going on now would run the next fill behind the open
                // popup. Closing the popup calls FillExpBar.
                if (shown) return;
                engine::Log::Warning("No level reward popup; the rewards of level " +
                                     std::to_string(side->oldLevel) + " are not shown.");
            }
            // Without a popup the next step follows at once.
            side->FillExpBar(level.get());
        };
        fillTween_ = HubTweens::Fill(expFill.get(), 1.0f, 0.75f, Ease::OutQuad);
        if (topExp) topExp->Follow(oldLevel + 1, 1.0f, 0.75f);
        if (fillTween_.IsActive()) {
            fillTween_.OnComplete(onFull);
        } else {
            onFull();
        }
        return;
    }
    levelFilling_ = false;
    // The target is read from the controller now, not from the gain, so experience that joined
    // during the chain is included.
    float target = level ? level->CurrentExp() / PlayerLevelController::kExpPerLevel : 0.0f;
    // No level-up or popup is pending any more, so input is released before the last fill and the
    // panel's leave.
    ToggleNoInteractPanel(false);
    fillTween_ = HubTweens::Fill(expFill.get(), target, 0.75f, Ease::OutQuad);
    if (topExp) topExp->Follow(oldLevel + 1, target, 0.75f);
    if (fillTween_.IsActive()) {
        fillTween_.OnComplete([self] {
            if (self) self->DisappearLeftSide();
        });
    } else {
        DisappearLeftSide();
    }
}

// The panel counts as animating until it is fully out. A gain that comes during the leave
// therefore joins the chain through FillExpBar, which stops the leave, instead of starting a new
// Play.
void UiTopLeftSide::DisappearLeftSide() {
    engine::Ref<UiTopLeftSide> self = this;
    auto done = [self] {
        if (!self) return;
        self->isAnimating = false;
        self->flightStarted_ = false;
        if (self->topExp) self->topExp->Refresh();  // the badge settles on the saved state (max included)
    };
    panelTween_ = HubTweens::AnchorX(leftSideHolder.get(), pendingPosX, 0.5f, Ease::InBack);
    if (panelTween_.IsActive()) {
        panelTween_.OnComplete(done);
    } else {
        done();
    }
}

void UiTopLeftSide::CoroutineDelayedCall(float delayTime, std::function<void()> callback) {
    StartCoroutine(DelayedCall(delayTime, std::move(callback)));
}

// The callback is taken by value so that the coroutine owns it across the wait; a reference could
// dangle by the time it is called.
engine::Routine UiTopLeftSide::DelayedCall(float delayTime, std::function<void()> callback) {
    co_await Pelican::Yielders::Get(delayTime);
    if (callback) callback();
}

}  // namespace Quillo::Minigame::UserLevel
