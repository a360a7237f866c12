/*
 * Runs the master scene: it opens minigame scenes on top of it, moves the game state machine and
 * returns to the hub list. LoadAddressbleLevel covers the screen, unloads the previous minigame
 * and has LoadSceneAt load the next one. RegisterLevelManager then enters LOBBY and ends the
 * loading, after which StartLevel and EndLevel move through the other states. While
 * isLevelLoading_ is set, the state machine gets no frame passes, so each load has to end in
 * RegisterLevelManager or FailLoad.
 */
#include "core/game/GameManager.h"

#include <algorithm>
#include <cmath>

#include "core/TypeLevelName.h"
#include "core/data/DataLevel.h"
#include "core/data/PlayerDataManager.h"
#include "core/data/Profile.h"
#include "core/data/ScreamChickenDataManager.h"
#include "core/fsm/GameFSM.h"
#include "core/game/CameraShake.h"
#include "core/game/LevelManager.h"
#include "core/game/Yielders.h"
#include "core/gateways/AdsGateway.h"
#include "core/gateways/AnalyticsGateway.h"
#include "core/gateways/HubGateway.h"
#include "core/kits/CameraMode.h"
#include "core/kits/DeviceCamera.h"
#include "core/sound/SoundManager.h"
#include "core/ui/UIChooseLevel.h"
#include "core/ui/UIInGame.h"
#include "core/ui/UIInGameChallenge.h"
#include "core/ui/UIInGameNormal.h"
#include "core/ui/UiController.h"
#include "core/utilities/Helper.h"
#include "core/utilities/UIUlti.h"
#include "core/utilities/menu/ScrollerController.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/sdk/PlatformServices.h"
#include "engine/tween/TweenManager.h"

namespace Pelican {
namespace {
// Set in Awake and cleared in OnDestroy, so Instance() gives null outside that span.
GameManager* g_gameManager = nullptr;
using Quillo::Minigame::HoriEndless::ScreamChickenDataManager;
using Quillo::Minigame::HoriEndless::TypeSkin;
}  // namespace

GameManager* GameManager::Instance() {
    return g_gameManager;
}

void GameManager::Vibrate(engine::Engine& engine, int milliseconds) {
    GameManager* gm = Instance();
    // Only an existing manager with vibration turned off blocks the call; without a manager the
    // device still vibrates.
    if (gm && !gm->isVibration) return;
    engine.System<engine::PlatformServices>().device().Vibrate(milliseconds);
}

GameManager::GameManager() = default;
GameManager::~GameManager() = default;

int GameManager::CurrentLevel() const {
    // Gives 0 until Awake has found the data store, and MinigameScenePresent takes 0 to mean that
    // no minigame is open.
    return dataLevel_ ? dataLevel_->GetCurrentLevel() : 0;
}
LevelManager* GameManager::GetLevelManager() const {
    return currentLevelManager_.get();
}
PlayerDataManager* GameManager::GetPlayerDataManager() const {
    return PlayerDataManager::Instance();
}

bool GameManager::IsNoAds() const {
    return !AnalyticsGateway::Get().GetBoolValue("config_show_native_main_menu", false);
}

void GameManager::SetCurrentSubModePlaying(const std::string& value) {
    // The user property is sent only on a change. NONE is stored but not sent, so going from a
    // mode to NONE and back sends that mode again.
    if (value == currentSubModePlaying_) return;
    currentSubModePlaying_ = value;
    if (value != "NONE") AnalyticsGateway::Get().SetUserProperty("mode", value);
}

// ---------------------------------------------------------------- start-up

void GameManager::Awake() {
    // Comes first so that code reached from the rest of Awake can already use Instance().
    g_gameManager = this;
    fsm_ = std::make_unique<GameFSM>(this);
    profile_ = std::make_unique<Profile>();
    HubGateway::Get().InitPlayerLevel();
    engine().time().targetFrameRate = 60;
    if (auto* tweens = engine().FindSystem<engine::TweenManager>()) tweens->SetCapacity(200, 125);
    engine::Log::SetEnabled(false);
    PlayerDataManager* store = PlayerDataManager::Instance();
    if (!store) {
        engine::Log::Error("The player data store must be set up before the game manager.");
    } else {
        // Keeps a pointer to the store's own object, so that object must outlive the manager's use
        // of it. Without a store the pointer stays null and the level calls do nothing.
        dataLevel_ = &store->GetDataLevel(levelConstraint);
        dataLevel_->SetLevelConstraint(levelConstraint);
    }
    isPlaying = 0;
    TurnOnCam = 0;
    // Display levels count from 1, and GetValueLevel and StartChallenge subtract 1 to get an
    // index.
    if (store) LevelDisplay = std::max(1, store->GetDisplayLevel());
    IsFirstOpenNormalGame = true;
    if (auto* tweens = engine().FindSystem<engine::TweenManager>())
        tweens->SetDefaultEase(engine::Ease::OutQuad);
    // Happens only while ORIGINAL is still locked, so a later start doesn't replace the skin the
    // player has equipped.
    if (!ScreamChickenDataManager::GetSkinUnlocked(TypeSkin::ORIGINAL)) {
        ScreamChickenDataManager::SetSkinUnlocked(TypeSkin::ORIGINAL, true);
        ScreamChickenDataManager::SetEquipSkin(TypeSkin::ORIGINAL);
    }
    if (store) {
        store->CheckNoAds7Days();
        store->CheckNoAds30Days();
        if (store->GetNumberGamesPlayed() == 0 && store->GetIsFirstUnlockLevel()) isFirstOpenGame = true;
    }
    CheckChangeShowLevelMusicBox();
}

void GameManager::Start() {
    PlayerDataManager* store = PlayerDataManager::Instance();
    isVibration = store ? store->GetVibrationSetting() : true;
    engine().System<engine::PlatformServices>().device().InitVibration();
    NumberChooseLevel = 0;
    // The handler captures this, so OnDestroy hands the token back to remove it before the manager
    // is gone.
    revenueToken_ =
        AdsGateway::Get().AddRevenuePaidHandler([this](const ImpressionData& d) { OnRevenuePaid(d); });
    if (!revenueToken_) {
        engine::Log::Warning("The ad manager is missing at the master scene's start.");
    }
    if (store) {
        if (store->IsNoAds()) {
            for (int id : {0, 2, 5, 8}) store->SetUnlockSkin(TypeEquipment::DO_RE_MI, id);
            for (TypeSkin s : {TypeSkin::ROOSTER, TypeSkin::CAPYBARA, TypeSkin::CAT, TypeSkin::PARROT_2})
                ScreamChickenDataManager::SetSkinUnlocked(s, false);
        }
        store->SetNumberLogin();
        if (Utilities::Helper::CheckLoginD3()) AnalyticsGateway::Get().LogEventByName("event_login_D3");
        HubGateway& hub = HubGateway::Get();
        if (store->GetNumberGamesPlayed() > 0) hub.SetFirstOpenGame();
        if (hub.IsFirstOpenGame()) hub.SetFirstOpenGame();
        if (store->GetTimeStoryUpdated().empty()) store->SetTimeStoryUpdated();
    }
    if (hubSetUp) hubSetUp();
    StartCoroutine(WaitThenPlaceAudioIcon());
}

engine::Routine GameManager::WaitThenPlaceAudioIcon() {
    engine::WaitSeconds wait(5.0f);
    co_await wait;
    // The controller is looked up after the wait, not before, since it may have appeared or gone
    // in those five seconds.
    if (UI::UiController* ui = UiController()) ui->InitAnchorOdee();
}

engine::Routine GameManager::WaitSecondsRoutine(float seconds) {
    co_await Yielders::Get(seconds);
}

void GameManager::OnDestroy() {
    AdsGateway::Get().RemoveRevenuePaidHandler(revenueToken_);
    if (g_gameManager == this) g_gameManager = nullptr;
}

// ---------------------------------------------------------------- frame

void GameManager::Update() {
    // Actions must not run while their minigame scene is being swapped. The play time below is
    // counted even during a load.
    if (!isLevelLoading_ && fsm_) fsm_->Update();
    if (isStartCount) TimePlay += engine().time().deltaTime;
}

void GameManager::LateUpdate() {
    if (!isLevelLoading_ && fsm_) fsm_->LateUpdate();
}

void GameManager::FixedUpdate() {
    if (!isLevelLoading_ && fsm_) fsm_->FixedUpdate();
}

// ---------------------------------------------------------------- loading minigames

bool GameManager::MinigameScenePresent() const {
    // The master scene counts as one, so a minigame is open only from two scenes on.
    return CurrentLevel() != 0 && engine().scenes().sceneCount() > 1;
}

void GameManager::FailLoad(const std::string& what) {
    // A failed load or unload must not leave the loading screen and the loading flag waiting forever.
    engine::Log::Error(what);
    isLevelLoading_ = false;
    if (UI::UiController* ui = UiController()) {
        ui->OpenLoading(false);
        ui->PopupText("Could not open the game!");
    }
    LoadHome();
}

void GameManager::LoadSceneAt(int indexLevel) {
    // An index outside the list and an entry with an empty scene name both end in FailLoad, which
    // also lifts the loading screen.
    if (indexLevel < 0 || indexLevel >= static_cast<int>(listLevels.size()) ||
        listLevels[static_cast<size_t>(indexLevel)].empty()) {
        FailLoad("No scene for minigame " + std::to_string(indexLevel));
        return;
    }
    std::string name = listLevels[static_cast<size_t>(indexLevel)];
    auto op = engine().scenes().LoadSceneAsync(name, engine::LoadSceneMode::Additive);
    engine::Ref<GameManager> self = this;
    op->OnCompleted([self, name](engine::AsyncOperation& o) {
        // The load may finish after the manager is destroyed; the reference then tests false and
        // nothing is touched.
        if (!self) return;
        if (!o.succeeded()) {
            self->FailLoad("The minigame scene '" + name + "' failed to load.");
            return;
        }
        // Written only on success, so the name stands for a scene that really was loaded and can
        // be unloaded later.
        self->previousScene_ = name;
    });
}

void GameManager::LoadAddressbleLevel(int indexLevel) {
    UI::UiController* ui = UiController();
    if (ui && ui->UIEmoji) ui->UIEmoji->DOTweenDone();
    engine::Log::Info("indexlevel " + std::to_string(indexLevel));
    // An unnamed entry runs with no LEVEL_NAME value; its word stands for it (RunningMinigameName).
    if (indexLevel >= kLevelNameCount) CurrentMinigamePlaying = LEVEL_NAME::NONE;
    // Stops the frame passes from here until RegisterLevelManager or FailLoad clears the flag.
    isLevelLoading_ = true;
    // Whatever asked for the load, the hub list goes: a minigame is never played over it.
    if (ui && ui->uiChooseLevel && ui->uiChooseLevel->IsShow()) ui->OpenChooseLevel(false);
    engine::Ref<GameManager> self = this;
    // Runs as the callback of OpenLoading, or at once when there is no UI. The next scene is
    // requested only after the old one has finished unloading, so two minigames are not open
    // together.
    auto afterCover = [self, indexLevel] {
        if (!self) return;
        GameManager* gm = self.get();
        engine::Scene* previous = gm->engine().scenes().GetSceneByName(gm->previousScene_);
        if (gm->MinigameScenePresent() && previous) {
            auto unload = gm->engine().scenes().UnloadSceneAsync(previous);
            unload->OnCompleted([self, indexLevel](engine::AsyncOperation& o) {
                if (!self) return;
                if (!o.succeeded()) {
                    self->FailLoad("The previous minigame scene failed to unload.");
                    return;
                }
                // Cleared before the next load, so if that load fails LoadHome doesn't look for a
                // scene that is already gone.
                self->previousScene_.clear();
                self->CurrentMinigamePlaying = LevelNameFromIndex(indexLevel).value_or(LEVEL_NAME::NONE);
                self->LoadSceneAt(indexLevel);
            });
        } else {
            gm->LoadSceneAt(indexLevel);
        }
        // RegisterLevelManager and the lobby action choose their behaviour by levelNow, so it has
        // to be set before the new scene registers its level manager.
        gm->levelNow = indexLevel;
    };
    if (ui) {
        ui->OpenLoading(true, afterCover);
    } else {
        afterCover();
    }
}

void GameManager::LoadLevelRandom() {
    if (SoundManager* sm = SoundManager::Instance()) sm->StopFxSound2();
    // Loads the minigame in levelNow again; nothing is drawn at random.
    LoadAddressbleLevel(levelNow);
}

void GameManager::RegisterLevelManager(LevelManager* levelManager) {
    // Stored before the state change, so whatever reacts to LOBBY already gets the new level
    // manager.
    currentLevelManager_ = levelManager;
    if (fsm_) fsm_->ChangeState(GameState::LOBBY);
    auto now = static_cast<LEVEL_NAME>(levelNow);
    // For these three levels the loading screen stays up here and has to be closed elsewhere.
    bool closesItself = now == LEVEL_NAME::LVL_MAKE_UP_HUMAN || now == LEVEL_NAME::LVL_MAKE_UP_BODY ||
                        now == LEVEL_NAME::LVL_MORAVIND;
    if (!closesItself)
        if (UI::UiController* ui = UiController()) ui->OpenLoading(false);
    // Cleared last, so the first frame pass comes after LOBBY has been entered.
    isLevelLoading_ = false;
}

void GameManager::LoadHome() {
    UI::UiController* ui = UiController();
    if (ui && ui->uiInGameNormal) ui->uiInGameNormal->CheckHeartNew();
    if (CameraMode* mode = CameraMode::Ins())
        if (mode->deviceCamera) mode->deviceCamera->TurnOff();
    if (ui && ui->UIEmoji) ui->UIEmoji->DOTweenDone();
    if (MinigameScenePresent()) {
        if (engine::Scene* previous = engine().scenes().GetSceneByName(previousScene_)) {
            engine().scenes().UnloadSceneAsync(previous);
            // Cleared without waiting for the unload, so a second call finds no name and doesn't
            // unload the same scene twice.
            previousScene_.clear();
        }
    }
    if (ui) {
        // Hides the bar by the same typeLevelPlay test with which the lobby action showed it, so
        // the mode must not change in between.
        if (typeLevelPlay == TypeLevelPlay::CHALLENGE) {
            if (ui->uiInGameChallenge) ui->uiInGameChallenge->Show(false, true);
        } else if (ui->uiInGameNormal) {
            ui->uiInGameNormal->Show(false, true);
        }
    }
    OpenUIMain();
    if (SoundManager* sm = SoundManager::Instance()) sm->PlayFxSound(GameSound::Lobby);
}

void GameManager::LoadLevel() {
    int buildIndex = dataLevel_ ? dataLevel_->GetBuildIndex() : -1;
    engine::Scene* master = gameObject()->scene();
    int masterIndex = master ? master->buildIndex() : 0;
    // The index must lie after the master scene and inside the build list. With the master at 0
    // and 5 scenes, 1 to 4 load, while -1, 0 and 5 end in the error and LOBBY.
    if (buildIndex > masterIndex && buildIndex < engine().sceneBuilders().Count()) {
        isLevelLoading_ = true;
        // Scene 0 is taken to be the master, so the minigame is the one at position 1.
        if (MinigameScenePresent()) engine().scenes().UnloadSceneAsync(engine().scenes().GetSceneAt(1));
        engine().scenes().LoadSceneAsync(buildIndex, engine::LoadSceneMode::Additive);
        if (UI::UiController* ui = UiController()) ui->OpenLoading(true, {});
        return;
    }
    engine::Log::Error("No valid scene is found! \nFailed build index: " + std::to_string(buildIndex));
    if (fsm_) fsm_->ChangeState(GameState::LOBBY);
}

void GameManager::BackLobbyLevel() {
    if (MinigameScenePresent()) engine().scenes().UnloadSceneAsync(engine().scenes().GetSceneAt(1));
}

// ---------------------------------------------------------------- level flow

void GameManager::StartLevel() {
    if (fsm_) fsm_->ChangeState(GameState::IN_GAME);
}

void GameManager::EndLevel(LevelResult result) {
    // The state changes before the level goes up; the other way round, the end events would report
    // the next level. The result given here decides only whether the level rises.
    if (fsm_) fsm_->ChangeState(GameState::END_GAME);
    if (result == LevelResult::Win) IncreaseLevel();
}

void GameManager::DelayedEndgame(LevelResult result, float delayTime) {
    StartCoroutine(DelayedEndgameRoutine(result, delayTime));
}

engine::Routine GameManager::DelayedEndgameRoutine(LevelResult result, float delayTime) {
    co_await Yielders::Get(delayTime);
    EndLevel(result);
}

void GameManager::IncreaseLevel() {
    if (dataLevel_) dataLevel_->IncreaseLevel();
}

void GameManager::Revive() {
    // Resets the level itself and leaves the state machine in its current state.
    if (LevelManager* lm = GetLevelManager()) lm->ResetLevelState();
}

void GameManager::Pause() {
    // The time scale changes before the event, so listeners already find time stopped. Resume
    // keeps the same order.
    engine().time().timeScale = 0.0f;
    GamePaused.Invoke();
}

void GameManager::Resume() {
    engine().time().timeScale = 1.0f;
    GameResumed.Invoke();
}

void GameManager::SetupStartCountTime() {
    // Each start counts from zero; stopping keeps the total in TimePlay until the next start.
    TimePlay = 0.0;
    isStartCount = true;
}

void GameManager::StopStartCountTime() {
    isStartCount = false;
}

void GameManager::OpenUIMain() {
    if (UI::UiController* ui = UiController()) ui->OpenChooseLevel(true);
    HubGateway::Get().InitPlayerLevel();
}

bool GameManager::CheckNoTouchUI() const {
    return !Utilities::UIUlti::IsPointerOverUIObject();
}

int GameManager::GetValueLevel() const {
    PlayerDataManager* store = PlayerDataManager::Instance();
    if (!store || !store->dataLevel) return -1;
    const auto& table = store->dataLevel->indexLevel;
    // LevelDisplay 1 reads entry 0. With a table of 10 entries, 10 is the last valid level and 11
    // gives -1.
    if (LevelDisplay < 1 || LevelDisplay > static_cast<int>(table.size())) return -1;
    return table[static_cast<size_t>(LevelDisplay - 1)];
}

std::string GameManager::MinigameName(int index) const {
    if (auto level = LevelNameFromIndex(index)) return std::string(ToString(*level));
    // Unnamed entries follow the named ones, so index kLevelNameCount is the first word in
    // listUnnamed and kLevelNameCount + 1 the second.
    int at = index - kLevelNameCount;
    if (at >= 0 && at < static_cast<int>(listUnnamed.size())) return listUnnamed[static_cast<size_t>(at)];
    return "NONE";
}

std::string GameManager::RunningMinigameName() const {
    if (CurrentMinigamePlaying != LEVEL_NAME::NONE) return std::string(ToString(CurrentMinigamePlaying));
    // NONE can mean an unnamed minigame or none at all; levelNow tells them apart, as unnamed
    // entries start at kLevelNameCount.
    return levelNow >= kLevelNameCount ? MinigameName(levelNow) : std::string("NONE");
}

std::string GameManager::RunningMinigameLabel() const {
    if (CurrentMinigamePlaying == LEVEL_NAME::NONE && levelNow >= kLevelNameCount)
        return MinigameName(levelNow);
    return TypeLevelName::Label(CurrentMinigamePlaying);
}

void GameManager::StartChallenge() {
    if (listChallenge.empty()) {
        engine::Log::Warning("There is no challenge game to start.");
        return;
    }
    int n = static_cast<int>(listChallenge.size());
    // Wraps round the list, and adding n keeps the index from going negative. With 4 games, level
    // 6 gives 5 % 4 = 1, and level 0 gives (-1 + 4) % 4 = 3.
    int index = listChallenge[static_cast<size_t>(((LevelDisplay - 1) % n + n) % n)];
    // Set before the load because the lobby action reads it to choose the challenge bar and send
    // the start event.
    typeLevelPlay = TypeLevelPlay::CHALLENGE;
    numChooseHorizontal = 0;
    numChooseVertical = 0;
    LoadAddressbleLevel(index);
    if (UI::UiController* ui = UiController()) ui->OpenChooseLevel(false);
    CurrentMinigamePlaying = LevelNameFromIndex(index).value_or(LEVEL_NAME::NONE);
    SetCurrentSubModePlaying(MinigameName(index));
}

void GameManager::RaiseLevelDisplay() {
    LevelDisplay = std::max(1, LevelDisplay + 1);
    // Without a store the raised level lives only in this object and is not saved.
    if (PlayerDataManager* store = PlayerDataManager::Instance()) store->SetDisplayLevel(LevelDisplay);
}

void GameManager::CheckChangeShowLevelMusicBox() {
    PlayerDataManager* store = PlayerDataManager::Instance();
    if (!store || !store->dataLevel) return;
    // Two entries share a row and an odd one gets its own: 7 entries give (7 + 1) / 2 = 4 rows.
    scrollerRowCount = static_cast<int>((store->dataLevel->ListLevelChoose.size() + 1) / 2);
    if (hubScroller) hubScroller->countSize = scrollerRowCount;
}

}  // namespace Pelican
