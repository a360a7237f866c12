/*
 * Runs the puzzle's scene from entry to exit. Awake publishes the instance; Start hides the core's
 * camera and camera shake, brings a progress record into memory for each catalogue game, grants
 * the day's hints and opens the game selection; OnDestroy shows the hidden objects again. Hint
 * counts, display levels and the time of the last grant sit in the preference store, the first two
 * under keys built from the pack name. The current game and window state belong to the app-wide
 * GameManager, so they outlast this scene object.
 */
#include "minigames/tap_timing/one_stroke/GameDefine.h"

#include "core/data/SaveStep.h"
#include "core/game/CameraShake.h"
#include "core/game/GameManager.h"
#include "core/utilities/Helper.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/PreferenceStore.h"
#include "minigames/tap_timing/one_stroke/GameManager.h"
#include "minigames/tap_timing/one_stroke/WindowManager.h"

namespace OnelineGame {

GameDefine* GameDefine::instance = nullptr;

namespace {

constexpr int kLevelsPerPack = 32;

std::string HintKey(PackType type) {
    return std::string("Hints").append(PackName(type));
}

std::string LevelKey(PackType type) {
    return std::string("level").append(PackName(type));
}

}  // namespace

GameTypeConfig DefaultGameTypeConfig() {
    GameTypeModule game;
    game.gameLogo = "OneLine_Logo";
    game.gameName = GameManager::kDefaultGameName;
    game.gameNameShow = "One Line";
    // Pack types are taken as the values 0 to kPackCount - 1, so the packs enter the catalogue in
    // the order of the enum.
    for (int i = 0; i < kPackCount; ++i)
        game.levelPacks.push_back({static_cast<PackType>(i), kLevelsPerPack});
    return {{game}};
}

int GameDefine::GetAmountHint(PackType type) const {
    return engine().prefs().GetCount(HintKey(type), kDefaultHints);
}

void GameDefine::SetAmountHint(PackType type, int amount) const {
    engine().prefs().SetInt(HintKey(type), amount);
}

int GameDefine::GetDisplaylevel(PackType type) const {
    return engine().prefs().GetIntInRange(LevelKey(type), 1, 1, engine::PreferenceStore::kMaxCount);
}

void GameDefine::SaveCurrentLevel(PackType type, int level) const {
    engine().prefs().SetInt(LevelKey(type), level);
}

std::string GameDefine::GetTimeLoginOneLine() const {
    return engine().prefs().GetString(kTimeLoginKey, "");
}

void GameDefine::SetTimeLoginOneLine(const std::string& time) const {
    engine().prefs().SetString(kTimeLoginKey, time);
}

void GameDefine::GrantDailyHints() const {
    if (!Pelican::Utilities::Helper::CheckNewDay(GetTimeLoginOneLine())) return;
    // The day's hints and the day they were given for are stored together.
    Pelican::SaveStep::Run(engine().prefs(), "One Line daily hints", [&] {
        // A pack with no stored count reads as kDefaultHints, so its first grant stores 3 + 1 = 4.
        for (PackType type : {PackType::Beginner, PackType::Medium, PackType::Master, PackType::Expert})
            SetAmountHint(type, GetAmountHint(type) + 1);
        // The next call compares against this stamp; without it every entry to the scene would
        // grant again.
        SetTimeLoginOneLine(engine().clock().Now().ToString());
    });
}

const GameTypeModule* GameDefine::CurrentGame() {
    if (gameTypeConfig.listGames.empty()) return nullptr;
    GameManager& state = GameManager::Of(engine());
    // The lookup searches the catalogue of GameDefine::instance, so it finds nothing before Awake
    // has published one, and the first game is then made current.
    if (const GameTypeModule* game = state.GetGameConfigByName(state.currentGameName)) return game;
    engine::Log::Error("OneLine: no game '" + state.currentGameName +
                       "' in the catalogue; the first game opens");
    // The name changes before the cache is loaded, so currentGameName and currentGameData keep
    // pointing at the same game.
    state.currentGameName = gameTypeConfig.listGames.front().gameName;
    state.LoadGameData(state.currentGameName);
    return &gameTypeConfig.listGames.front();
}

void GameDefine::OpenSelectMode() {
    GameManager& state = GameManager::Of(engine());
    state.gameState = GameState::SELECT_PACK;
    state.LoadGameData(state.currentGameName);
    WindowManager::OpenWindow(WindowName::GW_LEVEL_PACK);
}

void GameDefine::Awake() {
    LevelManager::Awake();
    instance = this;
    engine().time().targetFrameRate = 60;
}

void GameDefine::Start() {
    LevelManager::Start();
    Pelican::GameManager* gm = Pelican::GameManager::Instance();
    // Only an object that is active now is remembered. OnDestroy therefore turns on just what this
    // scene turned off, and a camera that was already inactive stays that way.
    if (gm && gm->mainCamera && gm->mainCamera->gameObject()->activeSelf()) {
        hiddenCamera_ = gm->mainCamera->gameObject();
        hiddenCamera_->SetActive(false);
    }
    if (gm && gm->cameraShake && gm->cameraShake->gameObject()->activeSelf()) {
        hiddenShake_ = gm->cameraShake->gameObject();
        hiddenShake_->SetActive(false);
    }
    GameManager& state = GameManager::Of(engine());
    if (gameTypeConfig.listGames.empty()) {
        engine::Log::Error("OneLine: the game catalogue is empty; back to the hub");
        // The action runs 0.1 seconds after Start has returned, so it asks for the core manager
        // again instead of keeping the pointer read above.
        RegisterInvokable("GoHome", [] {
            if (Pelican::GameManager* core = Pelican::GameManager::Instance()) core->LoadHome();
        });
        Invoke("GoHome", 0.1f);
        return;
    }
    // What the open saves (a first progress record, the day's hints) is one store write.
    Pelican::SaveStep::Run(engine().prefs(), "One Line open", [&] {
        // LoadDataSave works on currentGameName, so the loop moves that name through the
        // catalogue; the line after it settles on the first game.
        for (const GameTypeModule& game : gameTypeConfig.listGames) {
            state.currentGameName = game.gameName;
            state.LoadDataSave();
        }
        state.currentGameName = gameTypeConfig.listGames.front().gameName;
        GrantDailyHints();
    });
    state.gameState = GameState::SELECT_GAME;
    WindowManager::OpenWindow(WindowName::GW_GAME_SELECT);
}

void GameDefine::OnDestroy() {
    LevelManager::OnDestroy();
    if (hiddenShake_) hiddenShake_->SetActive(true);
    if (hiddenCamera_) hiddenCamera_->SetActive(true);
    // Another instance may have published itself in the meantime, and its pointer must not be
    // cleared here.
    if (instance == this) instance = nullptr;
}

}  // namespace OnelineGame
