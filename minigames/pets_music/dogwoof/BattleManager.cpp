/*
 * Runs the tug of war from the first push to the end screens. AddForce turns pushes into a clamped
 * score, lets the slider trail behind it and checks for a winner; EndBattle then switches the
 * shared GameState to End, tells both dogs the result and starts a delayed routine for the win or
 * lose screen. The decision rests on the score and not on the slider, and the GameState check
 * keeps a finished battle from ending again.
 */
#include "minigames/pets_music/dogwoof/BattleManager.h"

#include <algorithm>

#include "core/LevelName.h"
#include "core/game/GameManager.h"
#include "core/game/Yielders.h"
#include "core/ui/UIGameWin.h"
#include "core/ui/UIInGame.h"
#include "core/ui/UIInGameNormal.h"
#include "core/ui/UILoseNormal.h"
#include "core/ui/UiController.h"
#include "core/utilities/level/LevelControl.h"
#include "core/utilities/screen/CanvasSwitchRenderMode.h"
#include "engine/core/Engine.h"
#include "engine/core/Saturate.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "minigames/pets_music/dogwoof/EnemyAI.h"
#include "minigames/pets_music/dogwoof/GameManagerDogWoof.h"
#include "minigames/pets_music/dogwoof/PlayerBark.h"
#include "minigames/pets_music/dogwoof/UIBrain.h"
#include "minigames/pets_music/dogwoof/UIIngame.h"
#include "services/analytics/SDKManager.h"

namespace Minigame::DogWoof {

namespace {

// Adds one to the manager's level for analytics, with saturation so that the largest int doesn't
// overflow. Without a manager the result is 1.
int EventLevel() {
    GameManagerDogWoof* gm = GameManagerDogWoof::Instance.get();
    return engine::AddSaturated(gm ? gm->LevelNow() : 0, 1);
}

}  // namespace

// The slider spans both signs, -100 to 100 with the default maxScore, so a score of 0 puts it in
// the middle.
void BattleManager::Awake() {
    currentScore = 0.0f;
    if (!tugOfWarSlider) return;
    tugOfWarSlider->setMinValue(-maxScore);
    tugOfWarSlider->setMaxValue(maxScore);
    tugOfWarSlider->setValue(0.0f);
}

// Reads the slider and not the score, so the ratio follows the animated bar and can lag behind by
// the length of the tween. A value of 25 out of 100 gives 0.25; a missing slider or a zero maximum
// gives 0, which avoids the division.
float BattleManager::SliderRatio() const {
    if (!tugOfWarSlider || tugOfWarSlider->maxValue() == 0.0f) return 0.0f;
    return tugOfWarSlider->value() / tugOfWarSlider->maxValue();
}

void BattleManager::AddForce(float forceAmount) {
    currentScore += engine().time().deltaTime * forceAmount;
    // Clamping makes the score land exactly on a limit, which the win check accepts as reached.
    // For example, a force of 50 over a 0.02 second frame adds 1, and 99.5 becomes 100 instead of
    // 100.5.
    currentScore = std::clamp(currentScore, -maxScore, maxScore);
    if (engine::Slider* slider = tugOfWarSlider.get()) {
        // The previous tween is stopped first; otherwise pushes on successive frames would leave
        // several tweens pulling the slider to different scores.
        engine::Tween::KillTarget(slider);
        engine::Tween::To(
            slider, [slider] { return slider->value(); }, [slider](float v) { slider->setValue(v); },
            currentScore, kSliderTween)
            .SetEase(engine::Ease::OutQuad);
    }
    CheckWinCondition();
}

void BattleManager::CheckWinCondition() {
    GameManagerDogWoof* gm = GameManagerDogWoof::Instance.get();
    if (!gm || gm->GameState != StateGame::Play) return;
    if (currentScore >= maxScore)
        EndBattle(true);
    else if (currentScore <= -maxScore)
        EndBattle(false);
}

// The manager is used without a null test because CheckWinCondition, the caller, has just made
// one. GameState changes first, so a force added during the steps below can't end the battle a
// second time.
void BattleManager::EndBattle(bool playerWins) {
    GameManagerDogWoof* gm = GameManagerDogWoof::Instance.get();
    gm->GameState = StateGame::End;
    if (imgBg) engine::Tweens::DOColor(imgBg.get(), colorEndGame, kEndFade);
    if (player) player->HandleEndGame(playerWins);
    if (enemy) enemy->HandleEndGame(!playerWins);
    if (!playerWins) {
        if (UIIngame* ui = UIBrain::Ingame()) ui->ShowEnd("YOU LOSE!", false);
        StartCoroutine(OpenLose());
        return;
    }
    if (Pelican::GameManager* core = Pelican::GameManager::Instance())
        if (Pelican::UI::UiController* ui = core->UiController()) {
            if (ui->UIEmoji) ui->UIEmoji->TurnOnEmoji();
            if (ui->uiInGameNormal) ui->uiInGameNormal->Show(false, true);
        }
    if (UIIngame* ui = UIBrain::Ingame()) ui->ShowEnd("YOU WIN!", true);
    // Sent before OpenWin moves to the next level, so the event carries the level that was just
    // won.
    if (Pelican::SDKManager* sdk = Pelican::SDKManager::Instance()) sdk->WinLevelEvent(EventLevel());
    StartCoroutine(OpenWin());
}

engine::Routine BattleManager::OpenWin() {
    co_await Pelican::Yielders::Get(kWinScreenDelay);
    // The singletons are looked up after the wait, since they may have changed or gone during the
    // delay.
    UIBrain* brain = UIBrain::Instance.get();
    if (brain && brain->canvasSwitchRenderMode) brain->canvasSwitchRenderMode->SwitchToScreenSpaceCamera();
    GameManagerDogWoof* gm = GameManagerDogWoof::Instance.get();
    if (gm && gm->level) gm->level->SetNextLevel();
    if (Pelican::GameManager* core = Pelican::GameManager::Instance()) core->isPlaying = 1;
    if (brain && brain->uIGameWin) brain->uIGameWin->Show(true, true);
}

engine::Routine BattleManager::OpenLose() {
    co_await Pelican::Yielders::Get(kLoseScreenDelay);
    if (Pelican::GameManager* core = Pelican::GameManager::Instance()) core->isPlaying = 1;
    UIBrain* brain = UIBrain::Instance.get();
    if (brain && brain->uILoseNormal) brain->uILoseNormal->Show(true);
    if (Pelican::SDKManager* sdk = Pelican::SDKManager::Instance())
        sdk->LoseLevelEvent(EventLevel(), REASON_LOSE::STUCK_LEVEL);
}

}  // namespace Minigame::DogWoof
