/*
 * Decides how a run survives hits, ends and resumes. TakeHit spends a shield or a spare life, or
 * sets isLose; Update then latches the loss and, a second later, ShowUIRevive offers the panel
 * once. Its callbacks lead to ContinuePlaying, which reopens the latches, or to Lose, which shows
 * and saves the score. The score itself lives in GameController and is read through its static
 * instance.
 */
#include "minigames/board_arcade/flappydunk/GameManager.h"

#include <algorithm>

#include "core/SharedEnums.h"
#include "core/data/SaveStep.h"
#include "core/game/GameManager.h"
#include "core/ui/UILoseHighscore.h"
#include "core/ui/UiRevive.h"
#include "engine/core/Engine.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "minigames/board_arcade/flappydunk/BallController.h"
#include "minigames/board_arcade/flappydunk/GameController.h"
#include "minigames/board_arcade/flappydunk/PausePopup.h"
#include "minigames/board_arcade/flappydunk/SpriteController.h"
#include "services/analytics/SDKManager.h"

namespace FlappyDunk::SamoLD {

namespace {

engine::SceneObject* MasterCameraObject() {
    Pelican::GameManager* core = Pelican::GameManager::Instance();
    return core && core->mainCamera ? core->mainCamera->gameObject() : nullptr;
}

BallController* Ball() {
    GameController* course = GameController::instance.get();
    return course ? course->ballController.get() : nullptr;
}

}  // namespace

void GameManager::Awake() {
    instance = this;
    currentHighestScore = engine().prefs().GetInt(kHighScoreKey, 0);
    // Update schedules the revive panel by this name, so both strings must match.
    RegisterInvokable("ShowUIRevive", [this] { ShowUIRevive(); });
}

void GameManager::Start() {
    UpdateHighScore();
    if (uiRevive) {
        // The panel keeps these callbacks, so they test that the manager still exists before using
        // it.
        engine::Ref<GameManager> self(this);
        uiRevive->OnRevive = [self] {
            if (self) self->ContinuePlaying();
        };
        uiRevive->OnLose = [self] {
            if (self) self->Lose();
        };
    }
    // This game draws with its own camera.
    if (engine::SceneObject* cam = MasterCameraObject()) cam->SetActive(false);
    UpdateImageHeart();
}

void GameManager::Update() {
    if (endGame) return;
    // endGame stops this branch from running again on later frames, so the revive call is
    // scheduled once per loss.
    if (isLose) {
        endGame = true;
        if (!checkLose) {
            checkLose = true;
            Invoke("ShowUIRevive", kReviveDelay);
        }
    }
    // Three hearts become one spare life. The display isn't refreshed here, so it still shows the
    // full count, and hearts picked up while a life is held give no second one.
    if (heartNum == MAX_HEART) {
        if (!isLife) isLife = true;
        heartNum = 0;
    }
}

void GameManager::OnDestroy() {
    if (engine::SceneObject* cam = MasterCameraObject()) cam->SetActive(true);
    // checkLose is set once a loss starts, so a quit is reported only for a run left while still
    // going.
    if (!checkLose)
        if (Pelican::SDKManager* sdk = Pelican::SDKManager::Instance()) sdk->QuitLevelEvent(kEventLevel, 0);
    if (instance.get() == this) instance.reset();
}

void GameManager::DisableCollisionTemporarily() {
    isCollide = true;
    // The older routine would clear isCollide at its own end and cut the new window short.
    if (blink_.id != 0) StopCoroutine(blink_);
    blink_ = StartCoroutine(BlinkAndEnableCollision());
}

engine::Routine GameManager::BlinkAndEnableCollision() {
    float timer = 0.0f;
    auto look = [](bool visible) {
        BallController* ball = Ball();
        SpriteController* sprite = ball ? ball->setColorComponent.get() : nullptr;
        if (!sprite || !sprite->SR) return;
        sprite->SR->setEnabled(visible);
        sprite->SetSpriteComponent();
    };
    // Ten blinks of 0.2 s fill the 2 s; the tolerance keeps a rounding error in timer from adding
    // an eleventh.
    while (timer < kProtection - 1e-4f) {
        look(false);
        co_await engine::WaitSeconds(kBlinkStep);
        look(true);
        co_await engine::WaitSeconds(kBlinkStep);
        timer += 2.0f * kBlinkStep;
    }
    look(true);
    isCollide = false;
    blink_ = {};
}

// A shield goes before a spare life. isCollide is not read here, so the caller must test it for
// the window to hold.
void GameManager::TakeHit() {
    if (isShield) {
        isShield = false;
        DisableCollisionTemporarily();
    } else if (isLife) {
        // Cleared before UpdateImageHeart, which leaves the display alone while a life is held.
        isLife = false;
        heartNum = 0;
        UpdateImageHeart();
        DisableCollisionTemporarily();
    } else {
        isLose = true;
        PlaySound(MiniGame::HorseRacing::SoundEffect::LoseGame);
    }
}

void GameManager::UpdateImageHeart() {
    // While a spare life is held the display keeps its three hearts.
    if (isLife || heartImages.empty()) return;
    int shown = std::clamp(heartNum, 0, static_cast<int>(heartImages.size()) - 1);
    if (heartCurrentImage)
        heartCurrentImage->setSprite(
            engine::SpriteLibrary::Of(engine()).Get(heartImages[static_cast<size_t>(shown)]));
    if (heartCountText) heartCountText->setText(std::to_string(shown) + "/" + std::to_string(MAX_HEART));
}

// Raises the best in memory only; Lose writes it to the preferences.
void GameManager::UpdateHighScore() {
    GameController* course = GameController::instance.get();
    currentScore = course ? course->score : 0;
    if (currentHighestScore < currentScore) currentHighestScore = currentScore;
    if (textHighScore) textHighScore->setText("BEST " + std::to_string(currentHighestScore));
}

void GameManager::OnPauseButton() {
    PauseGame();
}

void GameManager::PauseGame() {
    if (pausePopup) pausePopup->Show();
}

void GameManager::ResumeGame() {
    if (pausePopup) pausePopup->OnResumeButton();
}

// isRevive is set on the first showing, so the next loss goes straight to Lose.
void GameManager::ShowUIRevive() {
    if (isRevive || !uiRevive) {
        Lose();
        return;
    }
    uiRevive->Show(true, true);
    isRevive = true;
}

// Clearing checkLose and endGame lets Update catch the next loss; isLose must be false by then, or
// the same loss would start again.
void GameManager::ContinuePlaying() {
    if (BallController* ball = Ball()) ball->Continue();
    checkLose = false;
    endGame = false;
}

void GameManager::Lose() {
    if (loseShown_) return;
    loseShown_ = true;
    GameController* course = GameController::instance.get();
    if (course) course->scoreReward = 1;
    UpdateHighScore();
    // The best score and the score screen's counts are saved as one step.
    Pelican::SaveStep::Run("Flappy dunk run", [&] {
        if (losePopup) {
            // UpdateHighScore has already raised the best: a score of 15 over a best of 12 arrives
            // as 15 and 15, which passes as a record, and so does a tie.
            losePopup->Init(currentScore, currentHighestScore, currentScore >= currentHighestScore);
            losePopup->Show(true);
        }
        engine().prefs().SetInt(kHighScoreKey, currentHighestScore);
    });
    // The run has no win: its end is reported as a loss.
    if (Pelican::SDKManager* sdk = Pelican::SDKManager::Instance())
        sdk->LoseLevelEvent(kEventLevel, REASON_LOSE::STUCK_LEVEL);
}

void GameManager::PlaySound(MiniGame::HorseRacing::SoundEffect sound) const {
    if (playSound) playSound(sound);
}

void GameManager::Vibrate(int milliseconds) const {
    if (vibrate) vibrate(milliseconds);
}

}  // namespace FlappyDunk::SamoLD
