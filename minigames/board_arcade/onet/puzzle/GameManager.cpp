/*
 * Plays the puzzle mode one saved level at a time from a list of level data. LoadLevel picks the
 * entry, sizes the grid, sets the timer and camera and calls Shuffle. Update sees the last tile
 * go, closes the booster bar and queues Win if isWin is set; the timer's end opens the revive
 * offer, and GameOver ends the level. Win and GameOver change the state and report the result,
 * while WinGame separately moves the saved level on and stores the boosters.
 */
#include "minigames/board_arcade/onet/puzzle/GameManager.h"

#include "core/SharedEnums.h"
#include "core/data/SaveStep.h"
#include "core/game/GameManager.h"
#include "core/sound/SoundManager.h"
#include "core/ui/UIInGame.h"
#include "core/ui/UiController.h"
#include "core/ui/UiRevive.h"
#include "core/utilities/level/LevelControl.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Saturate.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "engine/storage/PreferenceStore.h"
#include "minigames/board_arcade/onet/AudioManager.h"
#include "minigames/board_arcade/onet/Board.h"
#include "minigames/board_arcade/onet/ExtraTime.h"
#include "minigames/board_arcade/onet/TileSelectionHandler.h"
#include "minigames/board_arcade/onet/puzzle/GameUI.h"
#include "minigames/board_arcade/onet/puzzle/Score.h"
#include "minigames/board_arcade/onet/puzzle/Timer.h"
#include "minigames/board_arcade/onet/puzzle/UIManager.h"
#include "services/analytics/SDKManager.h"

namespace OnetPuzzle::SamoLD {

GameManager* GameManager::Instance() {
    return dynamic_cast<GameManager*>(Onet::OnetGame::Current());
}

Timer* GameManager::LevelTimer() const {
    return dynamic_cast<Timer*>(timer.get());
}

// The level control's number takes precedence; currentLevel stands in when there is none. The
// count starts at 0, which is why the start, win and lose events add one.
int GameManager::SavedLevel() const {
    return levelControl ? levelControl->levelNow : currentLevel;
}

// The mode has to be set first, because LoadData takes its storage keys from it.
void GameManager::Awake() {
    mode = &Onet::OnetMode::Level();
    OnetGame::Awake();
    RegisterInvokable("Win", [this] { Win(); });
    LoadData();
    BindRevive();
}

void GameManager::LoadData() {
    // Init comes before SavedLevel reads levelNow at the end.
    if (LevelControl* level = levelControl.get()) level->Init();
    engine::PreferenceStore& prefs = engine().prefs();
    remainedShuffles = prefs.GetInt(mode->shuffleKey, 1);
    remainedHints = prefs.GetInt(mode->hintKey, 1);
    remainedExtraTime = prefs.GetInt(mode->extraTimeKey, 1);
    currentLevel = SavedLevel();
}

void GameManager::OnEnable() {
    if (Timer* t = LevelTimer()) timerToken_ = t->OnTimerFinished.Add([this] { ShowUIRevive(); });
    startToken_ = OnLevelStart.Add([this] { LoadLevel(); });
    ShowCoreCamera(false);
}

void GameManager::OnDisable() {
    if (Timer* t = LevelTimer()) t->OnTimerFinished.Remove(timerToken_);
    OnLevelStart.Remove(startToken_);
    ShowCoreCamera(true);
    // Leaving in the middle of a level counts as quitting it.
    if (gameState == Onet::GameState::Playing)
        if (Pelican::SDKManager* sdk = Pelican::SDKManager::Instance())
            sdk->QuitLevelEvent(SavedLevel(), true);
}

void GameManager::OnDestroy() {
    OnetGame::OnDestroy();
}

void GameManager::Start() {
    gameState = Onet::GameState::MainMenu;
    Pelican::GameManager* core = Pelican::GameManager::Instance();
    // A non-zero isPlaying goes straight to the game screen; Win and GameOver both leave it at 1.
    if (core && core->isPlaying != 0)
        if (UIManager* ui = uiManager.get()) ui->ShowGameUI(true);
}

// This point is reached on every frame while the board is empty and the state is still Playing, so
// two flags make each part happen once: boosterBarHidden_ for the bar, and isWin, lowered as Win
// is queued.
void GameManager::Update() {
    if (remainedTiles != 0 || gameState != Onet::GameState::Playing) return;
    if (!boosterBarHidden_) {
        boosterBarHidden_ = true;
        if (UIManager* ui = uiManager.get()) {
            ui->HideBoosterGameUI();
            ui->EndGame();
        }
    }
    if (isWin) {
        isWin = false;
        Invoke("Win", 0.25f);
    }
}

// Levels past the end replay one of the last two. With 10 entries, level 3 gives 3 and level 10
// asks for Range(8, 10), so 8 or 9, which relies on Range leaving out its upper bound. A single
// entry is handled before that, as Range(-1, 1) could give -1. An empty list gives -1, and
// LoadLevel then stops.
int GameManager::LevelIndexFor(int level) {
    int count = static_cast<int>(levels.size());
    if (count == 0) {
        engine::Log::Error("Onet: the level list is empty");
        return -1;
    }
    if (level >= 0 && level < count) return level;
    if (count == 1) return 0;
    return engine().random().Range(count - 2, count);
}

void GameManager::RetryLevel() {
    double now = Now();
    if (!lastRetryTime.Ready(now)) return;
    // Marked before the loaded check, so a retry that is refused there still starts the wait for
    // the next one.
    lastRetryTime.Mark(now);
    if (levelIsLoaded) return;
    if (Onet::TileSelectionHandler* h = tileSelectionHandler.get()) h->comboCount = 0;
    UpdateUIItem();
    if (Onet::Board* b = board.get()) b->ClearBoard();
    LoadLevel();
}

// Nothing but isWin changes when the level list is empty. Otherwise the level data must be copied
// first, since the grid, timer, tile count and camera below all take their values from it.
void GameManager::LoadLevel() {
    if (levelIsLoaded) return;
    isWin = false;
    int index = LevelIndexFor(currentLevel);
    if (index < 0) return;
    currentLevelData = levels[static_cast<size_t>(index)];
    gridWidth = currentLevelData.width;
    gridHeight = currentLevelData.height;
    if (Timer* t = LevelTimer()) t->timeInRound = currentLevelData.maxTimeInRound;
    levelIsLoaded = true;
    boosterBarHidden_ = false;
    // The outer ring of cells holds no tiles: an 8 x 12 grid has 6 * 10 = 60. The count is set
    // before the score fill is refreshed.
    remainedTiles = (gridWidth - 2) * (gridHeight - 2);
    if (Score* s = score.get()) s->UpdateScoreFill();
    UpdateCameraPosition();
    Shuffle();
    if (Pelican::SDKManager* sdk = Pelican::SDKManager::Instance())
        sdk->StartLevelEvent(engine::AddSaturated(SavedLevel(), 1), true);
}

void GameManager::UpdateCameraPosition() {
    engine::Camera* cam = mainCamera.get();
    engine::SceneObject* anchor = gridCenter.get();
    if (!cam || !anchor) return;
    engine::Vector3 p = anchor->transform()->position();
    // Centres the view on cells one unit apart: a width of 8 moves it 3.5 to the right and a
    // height of 12 moves it 5.5 up.
    cam->transform()->setPosition({p.x + (static_cast<float>(gridWidth) - 1.0f) / 2.0f,
                                   p.y + (static_cast<float>(gridHeight) - 1.0f) / 2.0f, -10.0f});
    cam->orthographicSize = currentLevelData.cameraSize + 1.0f;
}

// No points are added up here; a match just refreshes the score fill.
void GameManager::AddScore() {
    if (Score* s = score.get()) s->UpdateScoreFill();
}

void GameManager::GameOver() {
    // A late time-out must not turn a won level, a finished loss or the menu into a new loss.
    if (gameState == Onet::GameState::MainMenu || gameState == Onet::GameState::Win ||
        gameState == Onet::GameState::Lose)
        return;
    if (Pelican::GameManager* core = Pelican::GameManager::Instance()) core->isPlaying = 1;
    hasStarted = false;
    // Changed before OnLose, so a handler that calls GameOver again is turned away.
    gameState = Onet::GameState::Lose;
    if (Onet::AudioManager* audio = Onet::AudioManager::Instance()) audio->StopMusic();
    OnLose();
    LoseGame();
    if (Pelican::SDKManager* sdk = Pelican::SDKManager::Instance())
        sdk->LoseLevelEvent(engine::AddSaturated(SavedLevel(), 1), REASON_LOSE::TIME_OUT);
}

void GameManager::LoseGame() {
    if (UIManager* ui = uiManager.get()) ui->EndGame();
    // Lets RetryLevel and LoadLevel through again.
    levelIsLoaded = false;
}

void GameManager::Win() {
    // Win arrives a quarter of a second after it was queued, and the state may have changed by
    // then.
    if (gameState != Onet::GameState::Playing) return;
    if (Pelican::GameManager* core = Pelican::GameManager::Instance()) core->isPlaying = 1;
    gameState = Onet::GameState::Win;
    OnWin();
    if (Pelican::GameManager* core = Pelican::GameManager::Instance())
        if (auto* ui = core->UiController())
            if (Pelican::UIInGame* emoji = ui->UIEmoji.get()) emoji->TurnOnEmoji();
    if (Onet::AudioManager* audio = Onet::AudioManager::Instance()) audio->StopMusic();
    if (Pelican::SDKManager* sdk = Pelican::SDKManager::Instance())
        sdk->WinLevelEvent(engine::AddSaturated(SavedLevel(), 1));
}

void GameManager::WinGame() {
    // The next level and the boosters left are saved as one step.
    Pelican::SaveStep::Run("Tile puzzle win", [&] {
        if (LevelControl* level = levelControl.get()) level->SetNextLevel();
        SaveLevel();
    });
}

// The three counts are grouped in a step of their own, so they are also saved together when this
// is called outside WinGame.
void GameManager::SaveLevel() {
    engine::PreferenceStore& prefs = engine().prefs();
    Pelican::SaveStep::Run(prefs, "Tile puzzle boosters", [&] {
        prefs.SetInt(mode->shuffleKey, remainedShuffles);
        prefs.SetInt(mode->hintKey, remainedHints);
        prefs.SetInt(mode->extraTimeKey, remainedExtraTime);
    });
}

void GameManager::ClearBoard() {
    if (Onet::Board* b = board.get()) b->ClearBoard();
}

void GameManager::Play() {
    // Without this the next LoadLevel would return at once.
    levelIsLoaded = false;
    gameState = Onet::GameState::Playing;
}

void GameManager::OnStartButtonPressed() {
    // Further presses are ignored until GameOver lowers the flag.
    if (hasStarted) return;
    hasStarted = true;
    gameState = Onet::GameState::Playing;
}

void GameManager::PlaySound() {
    if (Pelican::SoundManager* sound = Pelican::SoundManager::Instance()) sound->PlaySoundButton();
}

}  // namespace OnetPuzzle::SamoLD
