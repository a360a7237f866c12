/*
 * Drives one round from the skin chooser to the result screen. Start hides the round's interface
 * and waits for the chooser, whose callback enters StartLevel to start the countdown and switch on
 * the stream and the taps. Each frame then moves the meter, redraws it, and checks for a win
 * before advancing the timer. Both outcomes pass through Endgame, which stops play at once and
 * shows the result after a pause.
 */
#include "minigames/satisfying/toilet_picking/CrazyToiletManager.h"

#include <algorithm>
#include <cstdio>

#include "core/game/GameManager.h"
#include "core/game/Yielders.h"
#include "core/sound/SoundManager.h"
#include "core/ui/UIGameWin.h"
#include "core/ui/UIInGame.h"
#include "core/ui/UILoseNormal.h"
#include "core/ui/UiController.h"
#include "core/utilities/UIUlti.h"
#include "core/utilities/level/QuilloStringHelper.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "minigames/satisfying/toilet_picking/CrazyToilet.h"
#include "minigames/satisfying/toilet_picking/LevelTimer.h"
#include "minigames/satisfying/toilet_picking/PeeTrajectory.h"
#include "minigames/satisfying/toilet_picking/UiChooseSkin.h"
#include "services/analytics/SDKManager.h"

namespace Quillo::Minigame::CrazyToilet {

CrazyToiletManager* CrazyToiletManager::Instance = nullptr;

void InteractManager::Update() {
    engine::Input* input = engine::Input::Current();
    if (!isOn_ || !input || !peeTrajectory) return;
    // Taps on interface elements are left out, so pressing a button does not also push the stream.
    if (input->GetMouseButtonDown(0) && !Pelican::Utilities::UIUlti::IsPointerOverUIObject())
        peeTrajectory->IncreaseRangeOnTap();
}

void UiIngame::ToggleTimer(bool isOn) {
    if (timerHolder) timerHolder->SetActive(isOn);
}

void UiIngame::DisplayTimer(float seconds) {
    if (txtTimer) txtTimer->setText(Quillo::QuilloStringHelper::UpdateTimerDisplay(seconds));
}

void CrazyToiletManager::Awake() {
    Instance = this;
    // The callback holds a checked reference instead of a bare this, so a timer that fires after
    // the manager is gone does nothing.
    engine::Ref<CrazyToiletManager> self = this;
    if (levelTimer)
        levelTimer->OnTimesUp = [self] {
            if (self) self->TimesUp();
        };
}

void CrazyToiletManager::Start() {
    Pelican::GameManager* gm = Pelican::GameManager::Instance();
    // The shared game camera is switched off while this scene's own camera draws, and OnDestroy
    // switches it back on.
    if (gm && gm->mainCamera) gm->mainCamera->gameObject()->SetActive(false);
    if (auto* sdk = Pelican::SDKManager::Instance()) sdk->StartLevelEvent(1, true);
    if (uiTut) uiTut->SetActive(false);
    if (uiIngame) uiIngame->gameObject()->SetActive(false);
    if (peeTrajectory) peeTrajectory->ToggleTrajectory(false);
    if (crazyToilet) {
        crazyToilet->DisplayProgress("0.00%");
        crazyToilet->SetScale(0.0f);
    }
    // With no chooser to wait for, the round begins at once.
    if (!uiChooseSkin) {
        StartLevel();
        return;
    }
    engine::Ref<CrazyToiletManager> self = this;
    // The callback is set before the chooser is initialised and shown, so it is in place whenever
    // the chooser asks for the start.
    uiChooseSkin->OnStartLevel = [self] {
        if (self) self->StartLevel();
    };
    uiChooseSkin->Init();
    uiChooseSkin->Show(true, true);
}

void CrazyToiletManager::OnDestroy() {
    // Cleared only if it still points here, so a newer manager that has already taken the slot
    // keeps it.
    if (Instance == this) Instance = nullptr;
    if (Pelican::SoundManager* sound = Pelican::SoundManager::Instance()) sound->StopFootStep();
    Pelican::GameManager* gm = Pelican::GameManager::Instance();
    if (gm && gm->mainCamera) gm->mainCamera->gameObject()->SetActive(true);
}

void CrazyToiletManager::StartLevel() {
    // A repeated start would reset the countdown in mid-round or revive a finished one, so both
    // cases are turned away.
    if (isEndgame_ || (levelTimer && levelTimer->IsCounting())) return;
    if (levelTimer) levelTimer->StartCounting(timeEachLevel);
    if (uiIngame) {
        uiIngame->gameObject()->SetActive(true);
        uiIngame->ToggleTimer(true);
        uiIngame->DisplayTimer(timeEachLevel);
    }
    if (uiTut) uiTut->SetActive(true);
    if (peeTrajectory) peeTrajectory->ToggleTrajectory(true);
    if (interactManager) interactManager->ToggleInputHandler(true);
}

void CrazyToiletManager::Update() {
    Pelican::SoundManager* sound = Pelican::SoundManager::Instance();
    // The stop is repeated on each frame after the end because Endgame itself does not silence the
    // stream's loop.
    if (isEndgame_) {
        if (sound) sound->StopFootStep();
        return;
    }
    if (!levelTimer || !levelTimer->IsCounting() || !peeTrajectory) return;
    float dt = engine().time().deltaTime;
    bool won = false;
    if (peeTrajectory->IsOnToilet()) {
        if (crazyToilet) crazyToilet->ToggleFxSplash(true);
        currentProgress_ += progressIncreaseRate * dt;
        if (sound && soundStorage) sound->PlaySoundLoop(soundStorage->peeLoop);
        if (currentProgress_ >= 100.0f) {
            currentProgress_ = 100.0f;
            won = true;
        }
    } else {
        if (crazyToilet) crazyToilet->ToggleFxSplash(false);
        // The meter bottoms out at 0: at 0.8 with a loss rate of 2 per second, a frame of 0.5
        // seconds would give -0.2 and is held at 0.
        currentProgress_ = std::max(0.0f, currentProgress_ - progressDecreaseRate * dt);
        if (sound) sound->StopFootStep();
    }
    if (crazyToilet) {
        char label[16];
        std::snprintf(label, sizeof label, "%.2f%%", static_cast<double>(currentProgress_));
        crazyToilet->DisplayProgress(label);
        crazyToilet->SetScale(currentProgress_);
    }
    // The win is acted on after the redraw, so the label reads 100.00% when play stops. Returning
    // before the timer update also means that a meter filled in the last frame wins over a
    // countdown ending in that same frame.
    if (won) {
        Endgame(LevelResult::Win);
        return;
    }
    levelTimer->UpdateTimer(dt);
    // The timer update may have ended the level through the callback set in Awake, hence the
    // second look at isEndgame_. The floor at 0 keeps an overrun from showing as negative time.
    if (uiIngame && !isEndgame_) uiIngame->DisplayTimer(std::max(levelTimer->CountTime(), 0.0f));
}

void CrazyToiletManager::Endgame(LevelResult result) {
    if (isEndgame_) return;
    // Set before anything else, so the first result stands and a later call, such as a timeout
    // after a win, is ignored.
    isEndgame_ = true;
    if (levelTimer) levelTimer->StopCounting();
    if (interactManager) interactManager->ToggleInputHandler(false);
    if (uiTut) uiTut->SetActive(false);
    if (crazyToilet) crazyToilet->ToggleFxSplash(false);
    if (result == LevelResult::Win)
        if (auto* ui = Pelican::UI::UiController::Current())
            if (ui->UIEmoji) ui->UIEmoji->TurnOnEmoji();
    if (uiIngame) uiIngame->ToggleTimer(false);
    // Two seconds pass between the end of play and the result screen, leaving the win emoji time
    // on screen.
    StartCoroutine(DelayShowUiEndgame(result, 2.0f));
}

engine::Routine CrazyToiletManager::DelayShowUiEndgame(LevelResult result, float delay) {
    co_await Pelican::Yielders::Get(delay);
    ShowUiEndgame(result);
}

// The level event is sent along with the screen, so leaving during the delay, if that stops the
// routine, reports neither a win nor a loss.
void CrazyToiletManager::ShowUiEndgame(LevelResult result) {
    auto* sdk = Pelican::SDKManager::Instance();
    if (result == LevelResult::Win) {
        if (uiGameWin) uiGameWin->Show(true, true);
        if (sdk) sdk->WinLevelEvent(1);
        return;
    }
    if (uiLoseNormal) uiLoseNormal->Show(true);
    if (sdk) sdk->LoseLevelEvent(1, REASON_LOSE::STUCK_LEVEL);
}

}  // namespace Quillo::Minigame::CrazyToilet
