/*
 * Runs the soccer scene's menu and the one level or match loaded on top of it. A button click or a
 * continue flag leads to LoadCampaignLevel or LoadPvp, which set the mode, lock the buttons,
 * unload the old scene and load the next. The scene's level manager then registers, StartLevel
 * hands play over to it, and EndLevel turns the result into screens, records and events. gameMode
 * and currentGameState_ decide which of these calls take effect. Callbacks that may run late hold
 * a Ref to the hub and check it first.
 */
#include "minigames/soccer/hub/SimpleLevelMenuManager.h"

#include <string>

#include "core/LevelName.h"
#include "core/data/PelicanDataLevel.h"
#include "core/data/PlayerDataManager.h"
#include "core/data/SaveStep.h"
#include "core/game/GameManager.h"
#include "core/sound/SoundManager.h"
#include "core/ui/UICanvas.h"
#include "core/ui/UIChooseSkinAll.h"
#include "core/ui/UIGameWin.h"
#include "core/ui/UIInGameNormal.h"
#include "core/ui/UILoseNormal.h"
#include "core/ui/UiController.h"
#include "core/utilities/level/LevelControl.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Saturate.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/routine/Routine.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "minigames/soccer/campaign/Baller.h"
#include "minigames/soccer/campaign/LevelManagerNew.h"
#include "minigames/soccer/campaign/Player.h"
#include "minigames/soccer/campaign/Projectile.h"
#include "minigames/soccer/hub/CameraControllerNew.h"
#include "services/analytics/SDKManager.h"

using Pelican::VintorSoccer::LevelManagerNew;

namespace {

// Null when there is no game manager; each caller tests the result before using it.
Pelican::UI::UiController* Ui() {
    Pelican::GameManager* gm = Pelican::GameManager::Instance();
    return gm ? gm->UiController() : nullptr;
}

void ShowInGameBar(bool show) {
    // In CHALLENGE play the core's challenge bar stands in for it.
    Pelican::GameManager* gm = Pelican::GameManager::Instance();
    // Only a request to show is dropped here. A request to hide goes through in every play type.
    if (show && gm && gm->typeLevelPlay != TypeLevelPlay::NORMAL) return;
    if (Pelican::UI::UiController* ui = Ui())
        if (ui->uiInGameNormal) ui->uiInGameNormal->Show(show, true);
}

const char* StateName(SimpleLevelMenuManager::SimpleGameState s) {
    switch (s) {
        case SimpleLevelMenuManager::SimpleGameState::MainMenu:
            return "MainMenu";
        case SimpleLevelMenuManager::SimpleGameState::Lobby:
            return "Lobby";
        case SimpleLevelMenuManager::SimpleGameState::InGame:
            return "InGame";
        case SimpleLevelMenuManager::SimpleGameState::EndGame:
            return "EndGame";
        case SimpleLevelMenuManager::SimpleGameState::PvpLobby:
            return "PvpLobby";
        case SimpleLevelMenuManager::SimpleGameState::PvpInGame:
            return "PvpInGame";
        case SimpleLevelMenuManager::SimpleGameState::PvpEndGame:
            return "PvpEndGame";
    }
    // Reached only by a value outside the enum. The switch has no default, so a compiler can point
    // out a newly added state that has no name here.
    return "?";
}

}  // namespace

std::string SimpleLevelMenuManager::SubMode(const char* mode) {
    Pelican::GameManager* gm = Pelican::GameManager::Instance();
    // Without a game manager the name also falls back to LVL_SOCCER_WC, so the result is never
    // built from NONE.
    LEVEL_NAME running = gm ? gm->CurrentMinigamePlaying : LEVEL_NAME::NONE;
    // Opened other than through the minigame list, the soccer still names itself.
    if (running == LEVEL_NAME::NONE) running = LEVEL_NAME::LVL_SOCCER_WC;
    return std::string(ToString(running)).append("_").append(mode);
}

void SimpleLevelMenuManager::SetSubMode(const char* mode) const {
    if (Pelican::GameManager* gm = Pelican::GameManager::Instance())
        gm->SetCurrentSubModePlaying(SubMode(mode));
}

void SimpleLevelMenuManager::SetLevelManager(LevelManagerNew* lm) {
    levelManager_ = lm;
}

int SimpleLevelMenuManager::CurrentLevel() const {
    return dataLevel_ ? dataLevel_->GetCurrentLevel() : 1;
}

// One-based number for the analytics events. levelNow 4 gives 5; without a LevelControl, a record
// at level 5 gives index 4 and so 5 again.
int SimpleLevelMenuManager::CampaignEventLevel() const {
    return (level ? level->levelNow : GetCurrentCampaignLevelIndex()) + 1;
}

void SimpleLevelMenuManager::Awake() {
    if (SimpleLevelMenuManager* other = instance_.get(); other && other != this) {
        // A second hub destroys its own object and leaves before it touches instance_ or the level
        // record, so the first one stays in charge.
        engine().Destroy(gameObject());
        return;
    }
    instance_ = this;
    if (Pelican::PlayerDataManager* data = Pelican::PlayerDataManager::Instance()) {
        // Points at the record held by the data manager. It stays null when there is no manager,
        // so its uses test it first.
        dataLevel_ = &data->GetDataLevel(levelConstraint);
        dataLevel_->SetLevelConstraint(levelConstraint);
    }
    RegisterInvokable("ShowLoseScreen", [this] { ShowLoseAfterDelay(); });
}

void SimpleLevelMenuManager::Start() {
    // A hub refused by Awake must not switch off the main camera or change the gravity.
    if (instance_.get() != this) return;
    // The soccer draws through its own camera rig while its scene runs.
    if (Pelican::GameManager* gm = Pelican::GameManager::Instance())
        if (gm->mainCamera) gm->mainCamera->gameObject()->SetActive(false);
    // The world's gravity has to be read before it is overwritten. The flag keeps a second pass
    // from storing the pitch's value as the world's, and tells OnDestroy that there is something
    // to restore.
    if (!gravitySet_) {
        worldGravity_ = engine::Physics2D::Get().gravity();
        engine::Physics2D::Get().setGravity(pitchGravity);
        gravitySet_ = true;
    }
    if (level) level->Init();
    // A Ref reads empty once the hub is destroyed, so a late click does nothing instead of
    // reaching a dead object.
    engine::Ref<SimpleLevelMenuManager> self(this);
    if (engine::Button* b = campaignButton.get()) {
        // Cleared first so that one click runs the handler once, whatever was attached before.
        b->onClick.RemoveAllListeners();
        b->onClick.AddListener([self] {
            if (self) self->OnCampaignButtonClicked();
        });
    }
    if (engine::Button* b = pvpButton.get()) {
        b->onClick.RemoveAllListeners();
        b->onClick.AddListener([self] {
            if (self) self->OnPvpButtonClicked();
        });
    }
    // Without a shop screen in the scene there is nothing for the button to open.
    if (engine::Button* b = shopBtn.get(); b && !uiShopCharacter) b->gameObject()->SetActive(false);
    if (engine::Button* b = shopBtn.get()) {
        b->onClick.RemoveAllListeners();
        b->onClick.AddListener([self] {
            if (self) self->OnShopButtonClicked();
        });
    }
    RefreshMainMenuButtons();
    gameMode = kModeDeciding;
    ShowMainMenu(showMainMenuOnStart);

    engine::PreferenceStore& prefs = engine().prefs();
    // The flag is good for one start: it is cleared here, so the following start shows the menu
    // again. The campaign flag is tested first, and when it is set the PvP flag is left as it was.
    if (prefs.GetInt(kContinueCampaignKey, 0) == 1) {
        prefs.SetInt(kContinueCampaignKey, 0);
        if (campaignLevelScenes.empty()) {
            // Nothing to resume into: the menu stays.
            engine::Log::Error(
                "[SimpleLevelMenuManager] The campaign continue flag was set but the campaign "
                "has no level scenes; showing the main menu.");
            ShowMainMenu(true);
            ShowInGameBar(true);
            return;
        }
        LoadCampaignLevel();
        // levelNow counts from zero, so the first level starts without an offer to try a ball.
        if (level && level->levelNow != 0) OpenChooseBallSkinUI();
    } else if (prefs.GetInt(kContinuePvpKey, 0) == 1) {
        LoadPvp();
        prefs.SetInt(kContinuePvpKey, 0);
    } else {
        ShowInGameBar(true);
    }
}

void SimpleLevelMenuManager::OnDestroy() {
    for (engine::Button* b : {campaignButton.get(), pvpButton.get(), shopBtn.get()})
        if (b) b->onClick.RemoveAllListeners();
    // A duplicate that gave way at creation leaves the live hub alone (a dying hub's own handle reads empty).
    if (SimpleLevelMenuManager* live = instance_.get(); live && live != this) return;
    // Release, not Unload: nobody is left to wait for the result, and a scene that is still
    // loading must also go once it has arrived.
    handle_.Release();
    isSceneLoaded_ = false;
    // Gravity is shared by the whole engine, so the saved value goes back before other scenes run
    // under the pitch's pull.
    if (gravitySet_) engine::Physics2D::Get().setGravity(worldGravity_);
    if (Pelican::GameManager* gm = Pelican::GameManager::Instance())
        if (gm->mainCamera) gm->mainCamera->gameObject()->SetActive(true);
    instance_.reset();
}

void SimpleLevelMenuManager::ShowMainMenu(bool isShow) {
    if (engine::SceneObject* menu = uiMainMenu.get()) {
        menu->SetActive(isShow);
        if (CameraControllerNew* cam = mainCamera.get())
            cam->ChangeCamera(CameraControllerNew::TypeCamera::LOBBY);
    }
    // -1 stands for no ball on trial. LoadCampaignLevel passes through here before the chooser
    // opens, so a ball tried in an earlier level does not carry over.
    TemporaryBallSkinId = -1;
    RefreshMainMenuButtons();
}

// Both buttons stay locked during a load. The campaign also needs at least one listed scene, and
// PvP a scene reference that the engine can resolve. Call it after each change of IsLevelLoading,
// as the buttons do not follow the flag by themselves.
void SimpleLevelMenuManager::RefreshMainMenuButtons() {
    if (engine::Button* b = campaignButton.get())
        b->setInteractable(!IsLevelLoading && !campaignLevelScenes.empty());
    if (engine::Button* b = pvpButton.get()) b->setInteractable(!IsLevelLoading && IsValidScene(pvpSceneRef));
}

void SimpleLevelMenuManager::OnCampaignButtonClicked() {
    Pelican::SoundManager::PlayClick();
    engine::Ref<SimpleLevelMenuManager> self(this);
    // Handed to the loading screen to be run from there, or run directly when there is no UI
    // controller. The hub may be gone by then, hence the Ref.
    auto go = [self] {
        SimpleLevelMenuManager* hub = self.get();
        if (!hub) return;
        hub->LoadCampaignLevel();
        hub->engine().prefs().SetInt(kContinueCampaignKey, 0);
        // The lambda captures nothing on purpose: its closure is gone after this statement, while
        // the coroutine is still waiting. What a coroutine needs must come in as a parameter,
        // which is copied into its frame.
        hub->StartCoroutine([](engine::Ref<SimpleLevelMenuManager>) -> engine::Routine {
            // Real time, so the loading screen also closes while the game's time scale is zero.
            co_await engine::WaitRealtime(0.3f);
            if (Pelican::UI::UiController* ui = Ui()) ui->OpenLoading(false);
        }(self));
        if (hub->level && hub->level->levelNow != 0) hub->OpenChooseBallSkinUI();
    };
    if (Pelican::UI::UiController* ui = Ui())
        ui->OpenLoading(true, go);
    else
        go();
}

void SimpleLevelMenuManager::OnPvpButtonClicked() {
    Pelican::SoundManager::PlayClick();
    engine::Ref<SimpleLevelMenuManager> self(this);
    // Same path as the campaign button, but without the ball chooser at the end.
    auto go = [self] {
        SimpleLevelMenuManager* hub = self.get();
        if (!hub) return;
        hub->LoadPvp();
        hub->engine().prefs().SetInt(kContinuePvpKey, 0);
        hub->StartCoroutine([](engine::Ref<SimpleLevelMenuManager>) -> engine::Routine {
            co_await engine::WaitRealtime(0.3f);
            if (Pelican::UI::UiController* ui = Ui()) ui->OpenLoading(false);
        }(self));
    };
    if (Pelican::UI::UiController* ui = Ui())
        ui->OpenLoading(true, go);
    else
        go();
}

void SimpleLevelMenuManager::OnShopButtonClicked() {
    if (UICanvas* shop = uiShopCharacter.get()) shop->Show(true, true);
    if (Pelican::UI::UiController* ui = Ui())
        if (ui->uiInGameNormal) ui->uiInGameNormal->Show(false, true);
    Pelican::SoundManager::PlayClick();
}

// Also serves as the reload. The order matters: the old manager is dropped and the buttons are
// locked before the scene change starts, so nothing can start play on the outgoing level.
void SimpleLevelMenuManager::LoadCampaignLevel() {
    SetSubMode("campaign");
    if (Pelican::SDKManager* sdk = Pelican::SDKManager::Instance())
        sdk->StartLevelEvent(CampaignEventLevel(), SubMode("campaign"));
    ShowInGameBar(false);
    hasStoppedCampaignProjectilesForEndgame = false;
    gameMode = kModeCampaign;
    // With no manager registered, StartLevel refuses to run until the new scene's manager has
    // called RegisterLevelManager.
    levelManager_.reset();
    if (CameraControllerNew* cam = mainCamera.get())
        cam->ChangeCamera(CameraControllerNew::TypeCamera::CAMPAIGN);
    ShowMainMenu(false);
    IsLevelLoading = true;
    RefreshMainMenuButtons();
    // Without scenes the loading flag is taken back at once; otherwise the buttons would stay
    // locked.
    if (campaignLevelScenes.empty()) {
        engine::Log::Error("[SimpleLevelMenuManager] The campaign has no level scenes.");
        IsLevelLoading = false;
        RefreshMainMenuButtons();
        return;
    }
    // Zero-based. The scene's LevelControl decides when there is one; otherwise the one-based
    // record is lowered by one, so level 13 gives index 12.
    int index = level ? level->levelNow : CurrentLevel() - 1;
    int count = static_cast<int>(campaignLevelScenes.size());
    if (index < 0) index = 0;
    // Past the last scene the campaign starts over: with 10 scenes, index 12 plays scene 2. The
    // empty list was turned away above, so count is never zero here.
    if (index >= count) index %= count;
    engine::Ref<SimpleLevelMenuManager> self(this);
    LoadSceneAsyncAddressable(campaignLevelScenes[static_cast<size_t>(index)], [self] {
        if (!self) return;
        self->IsLevelLoading = false;
        self->RefreshMainMenuButtons();
    });
}

void SimpleLevelMenuManager::LoadPvp() {
    engine::PreferenceStore& prefs = engine().prefs();
    // Counts the match before it is loaded, so the event below already carries the new number: a
    // stored 4 becomes 5 and 5 is sent. The sum saturates, so the count cannot overflow into a
    // negative one.
    prefs.SetInt(kPvpLevelKey, engine::AddSaturated(prefs.GetCount(kPvpLevelKey, 0), 1));
    SetSubMode("pvp");
    if (Pelican::SDKManager* sdk = Pelican::SDKManager::Instance())
        sdk->StartLevelEvent(prefs.GetInt(kPvpLevelKey, 1), SubMode("pvp"));
    ShowInGameBar(false);
    hasStoppedCampaignProjectilesForEndgame = false;
    gameMode = kModePvp;
    levelManager_.reset();
    SetGameState(SimpleGameState::MainMenu);
    ShowMainMenu(false);
    IsLevelLoading = true;
    RefreshMainMenuButtons();
    // Tested here as well as in the loader, so that the log names the PvP reference as the cause.
    if (!IsValidScene(pvpSceneRef)) {
        engine::Log::Error("PvP scene reference is null or invalid.");
        IsLevelLoading = false;
        RefreshMainMenuButtons();
        return;
    }
    engine::Ref<SimpleLevelMenuManager> self(this);
    LoadSceneAsyncAddressable(pvpSceneRef, [self] {
        SimpleLevelMenuManager* hub = self.get();
        if (!hub) return;
        // The mini-map camera is switched on only once the match scene is in. If it is missing,
        // that is logged and the load still counts as finished.
        CameraControllerNew* cam = hub->mainCamera.get();
        if (cam && cam->MiniMapCam())
            cam->MiniMapCam()->SetActive(true);
        else
            engine::Log::Error("[SimpleLevelMenuManager] MainCamera or MainCamera.MiniMapCam is null.");
        hub->IsLevelLoading = false;
        hub->RefreshMainMenuButtons();
    });
}

bool SimpleLevelMenuManager::IsValidScene(const engine::SceneReference& ref) const {
    return ref.IsValid(engine());
}

void SimpleLevelMenuManager::LoadSceneAsyncAddressable(const engine::SceneReference& ref,
                                                       std::function<void()> onComplete) {
    // A bad reference is refused before the unload, so the current scene stays. onComplete is not
    // called in that case, which is why the loading flag is cleared here.
    if (!IsValidScene(ref)) {
        engine::Log::Error(
            std::string("[SimpleLevelMenuManager] Invalid scene reference '").append(ref.key).append("'."));
        IsLevelLoading = false;
        RefreshMainMenuButtons();
        return;
    }
    engine::Ref<SimpleLevelMenuManager> self(this);
    // The reference is captured by value, because the unload may finish long after the caller's
    // argument is gone.
    UnloadCurrentScene([self, ref, onComplete = std::move(onComplete)] {
        if (self) self->ExecuteLoad(ref, onComplete);
    });
}

// Calls onComplete in both cases: after the unload when a scene is loaded, or before returning
// when there is none. Callers must cope with either timing.
void SimpleLevelMenuManager::UnloadCurrentScene(std::function<void()> onComplete) {
    if (isSceneLoaded_ && handle_.IsValid()) {
        engine::Ref<SimpleLevelMenuManager> self(this);
        handle_.Unload([self, onComplete = std::move(onComplete)] {
            if (self) {
                self->isSceneLoaded_ = false;
                self->handle_ = engine::SceneHandle();
            }
            // Runs even if the hub has died meanwhile, so each callback passed in has to check its
            // own Ref.
            if (onComplete) onComplete();
        });
        return;
    }
    handle_ = engine::SceneHandle();
    isSceneLoaded_ = false;
    if (onComplete) onComplete();
}

void SimpleLevelMenuManager::ExecuteLoad(const engine::SceneReference& ref,
                                         std::function<void()> onComplete) {
    handle_ = engine::SceneHandle::Load(engine(), ref.key);
    engine::Ref<SimpleLevelMenuManager> self(this);
    // Copied for the error text: ref belongs to the caller and may not outlive the load.
    std::string key = ref.key;
    handle_.OnCompleted([self, key, onComplete = std::move(onComplete)](bool ok) {
        SimpleLevelMenuManager* hub = self.get();
        if (!hub) return;
        if (!ok) {
            engine::Log::Error(
                std::string("[SimpleLevelMenuManager] Failed to load scene '").append(key).append("'."));
            // A failed load skips onComplete, so the buttons are unlocked here instead.
            hub->IsLevelLoading = false;
            hub->RefreshMainMenuButtons();
            return;
        }
        // Set before onComplete, so the callback already sees the scene as loaded.
        hub->isSceneLoaded_ = true;
        if (onComplete) onComplete();
    });
}

// Closes the gap that LoadCampaignLevel and LoadPvp open by clearing levelManager_. The mode picks
// the lobby state, and while the mode is undecided the state is left alone. The loading flag is
// cleared here as well as in the load's callback, so the buttons do not depend on which comes
// first.
void SimpleLevelMenuManager::RegisterLevelManager(LevelManagerNew* lm) {
    levelManager_ = lm;
    if (gameMode == kModeCampaign)
        SetGameState(SimpleGameState::Lobby);
    else if (gameMode == kModePvp)
        SetGameState(SimpleGameState::PvpLobby);
    IsLevelLoading = false;
    RefreshMainMenuButtons();
}

void SimpleLevelMenuManager::SetGameState(SimpleGameState s) {
    if (s == currentGameState_) return;
    currentGameState_ = s;
    engine::Log::Info(std::string("[SimpleLevelMenuManager] Game state changed to ").append(StateName(s)));
}

void SimpleLevelMenuManager::StartLevel() {
    LevelManagerNew* lm = levelManager_.get();
    if (!lm) {
        engine::Log::Warning("[SimpleLevelMenuManager] StartLevel called before LevelManager registered.");
        return;
    }
    if (gameMode == kModeDeciding) {
        engine::Log::Warning("[SimpleLevelMenuManager] StartLevel called while gameMode is DECIDING.");
        return;
    }
    SimpleGameState target = gameMode == kModeCampaign ? SimpleGameState::InGame : SimpleGameState::PvpInGame;
    // A repeated call during play stops here, so the level manager is not started twice.
    if (target == currentGameState_) return;
    // The state changes first, so code run by the manager's StartLevel already reads it as in
    // play.
    SetGameState(target);
    lm->StartLevel();
}

engine::Routine SimpleLevelMenuManager::StartLevelMulti() {
    // Puts the start off by one frame; StartLevel then makes its usual checks against the state of
    // that later frame.
    co_await engine::NextFrame();
    StartLevel();
}

// Failed is not included. Its balls are stopped later, when EndLevel handles the result.
bool SimpleLevelMenuManager::ShouldStopCampaignProjectiles(LevelResult result) const {
    return gameMode == kModeCampaign && (result == LevelResult::Win || result == LevelResult::Lose);
}

void SimpleLevelMenuManager::DelayedEndgame(LevelResult result, float delayTime) {
    // Stopped before the wait, so the balls do not fly on during the delay.
    if (ShouldStopCampaignProjectiles(result)) StopAllCampaignProjectiles();
    // A negative delay means the scene's own setting. With endGameDelay at 1.5, passing -1 waits
    // 1.5 seconds, while passing 0 ends the level at once.
    if (delayTime < 0.0f) delayTime = endGameDelay;
    if (delayTime <= 0.0f) {
        EndLevel(result);
        return;
    }
    StartCoroutine(EndAfter(result, delayTime));
}

engine::Routine SimpleLevelMenuManager::EndAfter(LevelResult result, float delay) {
    // Scaled time, unlike the wait before the lose screen. Several waits may run side by side:
    // EndLevel acts on the first to finish, and after a return to the menu the undecided mode
    // makes it ignore the rest.
    co_await engine::WaitSeconds(delay);
    EndLevel(result);
}

void SimpleLevelMenuManager::StopAllCampaignProjectiles() {
    // Works once per level. Loading a level or returning to the menu arms it again.
    if (hasStoppedCampaignProjectilesForEndgame) return;
    hasStoppedCampaignProjectilesForEndgame = true;
    if (LevelManagerNew* lm = levelManager_.get()) {
        // Works on a copy, so the loop stays valid even if stopping a ball alters the manager's
        // list.
        std::vector<engine::Ref<Projectile>> balls = lm->listProjectiles;
        for (auto it = balls.rbegin(); it != balls.rend(); ++it)
            if (Projectile* p = it->get()) p->StopMoving();
        return;
    }
    // With no manager registered there is no list, so the projectiles are looked up through the
    // engine.
    for (Projectile* p : engine().FindObjectsOfType<Projectile>()) p->StopMoving();
}

void SimpleLevelMenuManager::EndLevel(LevelResult result) {
    if (gameMode == kModePvp) {
        // The first result ends the match. A second win must not add to the win count.
        if (currentGameState_ == SimpleGameState::PvpEndGame) return;
        SetGameState(SimpleGameState::PvpEndGame);
        // Any other result only changes the state; no screen is shown from here.
        if (result != LevelResult::Win) return;
        // The win screen's records and the match's win count are saved as one step.
        Pelican::SaveStep::Run("Soccer match win", [&] {
            if (UIGameWin* win = uIGameWin.get()) win->Show(true, true);
            IncreaseWins();
        });
        return;
    }
    if (gameMode != kModeCampaign) return;
    // Only the first result of a level counts, so a late second one can neither raise the record
    // again nor send another event.
    if (currentGameState_ == SimpleGameState::EndGame) return;
    SetGameState(SimpleGameState::EndGame);
    switch (result) {
        case LevelResult::Lose:
        case LevelResult::Failed:
            // Needed for Failed, which DelayedEndgame lets pass. After a Lose that already stopped
            // the balls it does nothing.
            StopAllCampaignProjectiles();
            // Shown on the unscaled clock, so a paused game still gets its screen.
            StartCoroutine([](engine::Ref<SimpleLevelMenuManager> self) -> engine::Routine {
                co_await engine::WaitRealtime(1.0f);
                // The hub comes in as a Ref parameter and is checked again, as it may have been
                // destroyed during the second of waiting.
                if (self) self->ShowLoseAfterDelay();
            }(this));
            return;
        case LevelResult::Win: {
            // Read before SetNextLevel moves the campaign on, so the win event names the level
            // that was just played.
            int eventLevel = CampaignEventLevel();
            // The campaign level, its level record and the win screen's records are saved as one step.
            Pelican::SaveStep::Run("Soccer campaign win", [&] {
                if (level) level->SetNextLevel();
                IncreaseLevel();
                SetSubMode("campaign");
                if (Pelican::SDKManager* sdk = Pelican::SDKManager::Instance())
                    sdk->WinLevelEvent(eventLevel, SubMode("campaign"));
                if (UIGameWin* win = uIGameWin.get()) win->Show(true, true);
            });
            return;
        }
        case LevelResult::NotDecided:
            return;
    }
}

void SimpleLevelMenuManager::ShowLoseAfterDelay() {
    if (UILoseNormal* lose = uiGameLose.get()) lose->Show(true);
    SetSubMode("campaign");
    // A loss does not advance the campaign, so the number can still be read here, after the wait.
    if (Pelican::SDKManager* sdk = Pelican::SDKManager::Instance())
        sdk->LoseLevelEvent(CampaignEventLevel(), SubMode("campaign"), REASON_LOSE::STUCK_LEVEL);
}

void SimpleLevelMenuManager::IncreaseLevel() {
    if (dataLevel_) dataLevel_->IncreaseLevel();
}

void SimpleLevelMenuManager::IncreaseWins() {
    if (dataLevel_) dataLevel_->IncreaseWins();
}

void SimpleLevelMenuManager::ReturnToMainMenu() {
    SetGameState(SimpleGameState::MainMenu);
    levelManager_.reset();
    // Set before the unload, so an end-of-level wait that runs out from now on finds no mode to
    // act in.
    gameMode = kModeDeciding;
    hasStoppedCampaignProjectilesForEndgame = false;
    IsLevelLoading = false;
    engine::Ref<SimpleLevelMenuManager> self(this);
    UnloadCurrentScene([self] {
        // The menu appears only after the scene is gone, while the in-game bar below does not wait
        // for that.
        if (self) self->ShowMainMenu(true);
    });
    ShowInGameBar(true);
    TogglePopupGoal(false);
}

void SimpleLevelMenuManager::TogglePopupGoal(bool isOn) {
    if (engine::SceneObject* popup = PopupGoal.get()) popup->SetActive(isOn);
}

void SimpleLevelMenuManager::LoadNextCampaignLevel() {
    IncreaseLevel();
    LoadCampaignLevel();
}

void SimpleLevelMenuManager::OpenChooseBallSkinUI() {
    UIChooseSkinAll* chooser = uiChooseSkinObject.get();
    if (!chooser) {
        engine::Log::Error("[SimpleLevelMenuManager] No ball-skin chooser in the scene.");
        return;
    }
    // Stays set while the choice is open; picking a ball or declining clears it.
    IsChooseSkin = true;
    chooser->Show(true, true);
    try {
        chooser->Init();
    } catch (const std::exception& e) {
        engine::Log::Error(
            std::string("[SimpleLevelMenuManager] The ball-skin chooser failed: ").append(e.what()));
        return;
    }
    engine::Ref<SimpleLevelMenuManager> self(this);
    chooser->ActionTouchBtn = [self] {
        if (self) self->ApplyBallSkinFromUI();
    };
    chooser->ActionNoThank = [self] {
        if (self) self->CloseUIChooseSkin();
    };
}

void SimpleLevelMenuManager::ApplyBallSkinFromUI() {
    IsChooseSkin = false;
    if (UIChooseSkinAll* chooser = uiChooseSkinObject.get()) TryOutBallSkin(chooser->numChooseFinal);
}

void SimpleLevelMenuManager::TryOutBallSkin(int skinId) {
    // The id is kept even when there is no ball to repaint. The chooser opens while the level is
    // still loading, so its manager or player may not be there yet.
    TemporaryBallSkinId = skinId;
    LevelManagerNew* lm = levelManager_.get();
    if (lm && lm->player)
        if (Pelican::VintorSoccer::Baller* baller = lm->player->baller.get())
            baller->RefreshVisualTryOut(skinId);
}
