/*
 * Runs an endless chain of levels on top of the shared Onet game. LoadLevel raises the level
 * number and calls Shuffle; Update watches the tile count and queues Win, and Win queues Teabreak
 * and then LoadNewLevel, which closes the loop. The score carries over from level to level until
 * StartNewLevel zeroes it. The timer's end opens the revive offer, and GameOver ends the run,
 * storing the best score before it raises OnLose. Delayed steps are invoked by name, so each name
 * has to be registered in Awake first.
 */
#include "minigames/board_arcade/onet/classic/GameManager.h"

#include <cstdio>

#include "core/LevelName.h"
#include "core/SharedEnums.h"
#include "core/game/GameManager.h"
#include "core/sound/SoundManager.h"
#include "core/ui/UILoseHighscore.h"
#include "engine/core/Engine.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "minigames/board_arcade/onet/AudioManager.h"
#include "minigames/board_arcade/onet/Board.h"
#include "minigames/board_arcade/onet/CoreBars.h"
#include "minigames/board_arcade/onet/TileSelectionHandler.h"
#include "minigames/board_arcade/onet/classic/Timer.h"
#include "minigames/board_arcade/onet/classic/UIManager.h"
#include "services/ads/PelicanAdManager.h"
#include "services/analytics/SDKManager.h"

namespace OnetPuzzleClassic::SamoLD {

// Gives null when the current game is another mode, so callers must check the result.
GameManager* GameManager::Instance() {
    return dynamic_cast<GameManager*>(Onet::OnetGame::Current());
}

Timer* GameManager::ClassicTimer() const {
    return dynamic_cast<Timer*>(timer.get());
}

// Pads but does not cut: 42 gives "000042" and 1234567 keeps its seven digits. The buffer has room
// for any 32-bit value with its sign.
std::string GameManager::D6(int value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%06d", value);
    return buffer;
}

void GameManager::Awake() {
    // Set ahead of the base Awake, so anything that runs from there on, LoadData included, finds
    // the classic mode and its keys.
    mode = &Onet::OnetMode::Classic();
    OnetGame::Awake();
    RegisterInvokable("Win", [this] { Win(); });
    RegisterInvokable("Teabreak", [this] { Teabreak(); });
    RegisterInvokable("LoadNewLevel", [this] { LoadNewLevel(); });
    RegisterInvokable("SetUpScore", [this] { SetUpScore(); });
}

// The tokens are kept so that OnDisable can take off exactly these two handlers.
void GameManager::OnEnable() {
    if (Timer* t = ClassicTimer()) timerToken_ = t->OnTimerFinished.Add([this] { ShowUIRevive(); });
    startToken_ = OnLevelStart.Add([this] { LoadLevel(); });
    ShowCoreCamera(false);
}

void GameManager::OnDisable() {
    if (Timer* t = ClassicTimer()) t->OnTimerFinished.Remove(timerToken_);
    OnLevelStart.Remove(startToken_);
    // Covers a run left in mid-level, whose score neither Win nor GameOver has stored yet.
    StoreHighScoreIfAtLeast();
    ShowCoreCamera(true);
    if (gameState == Onet::GameState::Playing)
        if (Pelican::SDKManager* sdk = Pelican::SDKManager::Instance()) sdk->QuitLevelEvent(1, false);
}

void GameManager::Start() {
    UpdateCameraPosition();
    gameState = Onet::GameState::MainMenu;
    highScore = engine().prefs().GetInt(KEY_HIGH_SCORE, 0);
    if (engine::Text* t = highScoreText.get()) t->setText("High Score\n" + D6(highScore));
    if (engine::Text* t = highestScoreInGame.get()) t->setText(D6(highScore));
    // Continue stays off until OnStartButtonPressed enables it; GameOver switches it off again.
    if (engine::Button* b = ContinueButton.get()) b->setInteractable(false);
    LoadData();
    if (engine::Button* b = StartButton.get()) b->onClick.AddListener([this] { OnStartButtonPressed(); });
    BindRevive();
}

// A player with nothing stored begins with one of each booster. The keys come from the mode, which
// must be set by now.
void GameManager::LoadData() {
    engine::PreferenceStore& prefs = engine().prefs();
    remainedShuffles = prefs.GetInt(mode->shuffleKey, 1);
    remainedHints = prefs.GetInt(mode->hintKey, 1);
    remainedExtraTime = prefs.GetInt(mode->extraTimeKey, 1);
}

// Compares a 16:9 portrait screen with the real one. 1080 x 1920 gives k = 1 and size 8; 768 x
// 1024 is wider, k is about 1.33, and the size stays 8; 1080 x 2400 gives k = 0.8 and 8 / 0.8 - 1
// = 9. A zero or negative size falls back to 8, which also avoids dividing by zero.
float GameManager::CameraSizeFor(float screenWidth, float screenHeight) {
    if (screenWidth <= 0.0f || screenHeight <= 0.0f) return 8.0f;
    float k = (16.0f / 9.0f) / (screenHeight / screenWidth);
    return k >= 1.0f ? 8.0f : 8.0f / k - 1.0f;
}

void GameManager::UpdateCameraPosition() {
    engine::Camera* cam = mainCamera.get();
    engine::SceneObject* anchor = gridCenter.get();
    if (!cam || !anchor) return;
    engine::Vector3 p = anchor->transform()->position();
    cam->transform()->setPosition({p.x + 3.5f, p.y + 6.0f, -10.0f});
    const engine::Screen& screen = engine().screen();
    cam->orthographicSize =
        CameraSizeFor(static_cast<float>(screen.width), static_cast<float>(screen.height));
}

void GameManager::OnStartButtonPressed() {
    if (hasStarted) return;
    hasStarted = true;
    if (engine::Button* b = ContinueButton.get()) b->setInteractable(true);
}

void GameManager::PlayVoiceButton() {
    Onet::CoreBars::ButtonClick();
}

void GameManager::StartNewLevel() {
    // A press while a level is loaded must not wipe the running score.
    if (levelIsLoaded) return;
    currentScore = 0;
    // Zero, because LoadLevel adds one before it writes the label, so the run opens on level 1.
    currentLevel = 0;
    if (Onet::Board* b = board.get()) b->ClearBoard();
    LoadLevel();
    if (Pelican::SDKManager* sdk = Pelican::SDKManager::Instance()) sdk->StartLevelEvent(1, false);
    if (Onet::AudioManager* audio = Onet::AudioManager::Instance()) audio->PlayBackgroundMusic();
}

// The flag keeps a repeated request from raising the level number twice. It goes up before
// Shuffle, so a call coming back from there is refused too; the next level loads once the flag is
// down again.
void GameManager::LoadLevel() {
    if (levelIsLoaded) return;
    ++currentLevel;
    if (engine::Text* t = levelCurrentText.get()) t->setText("Level " + std::to_string(currentLevel));
    levelIsLoaded = true;
    Shuffle();
}

// Cycles through five rules: levels 1 to 5 give 0 to 4, level 6 gives 0 again, and level 13 gives
// 12 % 5 = 2.
int GameManager::CollapseRule() const {
    if (currentLevel < 1) return 0;
    return (currentLevel - 1) % 5;
}

// A match is worth the current combo count: at combo 3 a score of 10 becomes 13. Once the score
// reaches the best, highScore climbs with it, but in memory alone; storing is left to Win,
// GameOver and OnDisable.
void GameManager::AddScore() {
    Onet::TileSelectionHandler* handler = tileSelectionHandler.get();
    currentScore += handler ? handler->comboCount : 0;
    if (currentScore >= highScore) {
        if (engine::Text* t = highestScoreInGame.get()) t->setText(D6(currentScore));
        highScore = currentScore;
    }
}

void GameManager::Update() {
    // IsInvoking stops the win from being queued again on every frame of its one-second wait.
    if (remainedTiles == 0 && gameState == Onet::GameState::Playing && !IsInvoking("Win"))
        Invoke("Win", 1.0f);
}

void GameManager::Win() {
    if (gameState == Onet::GameState::Win) return;
    gameState = Onet::GameState::Win;
    Onet::CoreBars::TurnOnEmoji();
    OnWin();
    if (Onet::AudioManager* audio = Onet::AudioManager::Instance()) audio->StopMusic();
    // The interstitial request comes half a second before the next level. Both calls sit in the
    // invoke queue, so UIManager::ShowMainMenu can drop them with CancelInvoke.
    Invoke("Teabreak", 1.5f);
    Invoke("LoadNewLevel", 2.0f);
    // Compared with the stored record and not with highScore, which AddScore has already raised:
    // with 100 stored and a score of 120, highScore is 120 too and would hide the new record.
    if (currentScore > engine().prefs().GetInt(KEY_HIGH_SCORE, 0)) {
        engine().prefs().SetInt(KEY_HIGH_SCORE, currentScore);
        highScore = currentScore;
        if (engine::Text* t = highScoreText.get()) t->setText("High Score\n" + D6(highScore));
    }
    if (Pelican::SDKManager* sdk = Pelican::SDKManager::Instance()) sdk->WinLevelEvent(1);
}

void GameManager::Teabreak() {
    Pelican::GameManager* core = Pelican::GameManager::Instance();
    LEVEL_NAME running = core ? core->CurrentMinigamePlaying : LEVEL_NAME::LVL_ONET_CLASSIC;
    Pelican::PelicanAdManager::ShowInterstitialOnetSurvival("OnetClassic_ingame_inter_" +
                                                            std::string(ToString(running)));
}

void GameManager::LoadNewLevel() {
    Onet::CoreBars::HideEmoji();
    LoadLevel();
    if (UIManager* ui = uiManager.get()) ui->ShowGameUI();
    if (Onet::AudioManager* audio = Onet::AudioManager::Instance()) audio->PlayBackgroundMusic();
}

void GameManager::StoreHighScoreIfAtLeast() {
    int stored = engine().prefs().GetInt(KEY_HIGH_SCORE, 0);
    if (currentScore >= stored) engine().prefs().SetInt(KEY_HIGH_SCORE, currentScore);
}

void GameManager::GameOver() {
    if (gameState == Onet::GameState::Lose) return;
    if (engine::Button* b = ContinueButton.get()) b->setInteractable(false);
    hasStarted = false;
    gameState = Onet::GameState::Lose;
    if (Onet::AudioManager* audio = Onet::AudioManager::Instance()) audio->StopMusic();
    // Reads the stored record back, since AddScore may have moved highScore past it. This has to
    // be settled before OnLose, because the lose screen shows highScore.
    highScore = engine().prefs().GetInt(KEY_HIGH_SCORE, 0);
    if (currentScore >= highScore) {
        highScore = currentScore;
        engine().prefs().SetInt(KEY_HIGH_SCORE, highScore);
        if (engine::Text* t = highScoreText.get()) t->setText("High Score\n" + D6(highScore));
    }
    OnLose();
    Invoke("SetUpScore", 1.5f);
    if (Pelican::SDKManager* sdk = Pelican::SDKManager::Instance())
        sdk->LoseLevelEvent(1, REASON_LOSE::TIME_OUT);
}

void GameManager::ShowLoseScreen() {
    UILoseHighscore* lose = loseUI.get();
    if (!lose) return;
    lose->Init(currentScore, highScore, currentScore >= highScore);
    if (!lose->gameObject()->activeSelf()) lose->Show(true);
}

void GameManager::SetUpScore() {
    ShowLoseScreen();
}

}  // namespace OnetPuzzleClassic::SamoLD
