/*
 * Runs a session from the choice of control to the end screen. Start wires the screens and handles
 * the launch mode, InitializeMap picks a level and requests its map, and the load-done events lead
 * through OnLoadMapDone to InitializeIngame, where play begins. Endgame closes a run once; a loss
 * may return through Revive, while a win goes on to ShowUiEndgame. The live-ops flag held by
 * QuilloBrain is read afresh at each stage and selects the level source and what is saved, so it
 * has to stay the same during a run.
 */
#include "minigames/scream_chicken/platformer/PlatformLevelManager.h"

#include "core/data/PlayerDataManager.h"
#include "core/data/SaveStep.h"
#include "core/data/ScreamChickenDataManager.h"
#include "core/game/GameManager.h"
#include "core/ui/UIGameWin.h"
#include "core/ui/UIInGame.h"
#include "core/ui/UIInGameNormal.h"
#include "core/ui/UILoseNormal.h"
#include "core/ui/UiController.h"
#include "core/ui/UiRevive.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Saturate.h"
#include "engine/device/Microphone.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/sdk/PlatformServices.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "minigames/scream_chicken/common/PlayerSkinChanger.h"
#include "minigames/scream_chicken/common/SoundController.h"
#include "minigames/scream_chicken/platformer/CameraFollow.h"
#include "minigames/scream_chicken/platformer/D_DataAddressLevelScreamChicken.h"
#include "minigames/scream_chicken/platformer/DieCheckBox.h"
#include "minigames/scream_chicken/platformer/LevelMap.h"
#include "minigames/scream_chicken/platformer/LiveOps.h"
#include "minigames/scream_chicken/platformer/MapPlatforms.h"
#include "minigames/scream_chicken/platformer/PlayerController.h"
#include "minigames/scream_chicken/platformer/PlayerMovement.h"
#include "minigames/scream_chicken/platformer/PopupLiveOps.h"
#include "minigames/scream_chicken/platformer/QuilloBrain.h"
#include "minigames/scream_chicken/platformer/ThemeController.h"
#include "minigames/scream_chicken/platformer/UIChooseControl.h"
#include "minigames/scream_chicken/platformer/UiChooseSkin.h"
#include "minigames/scream_chicken/platformer/UiIngame.h"
#include "services/analytics/SDKManager.h"

namespace Quillo::Minigame::HoriEndless {
namespace {

PlatformLevelManager* g_platformLevelManager = nullptr;

// Null when there is no game manager, so callers test the result before use.
Pelican::UI::UiController* Ui() {
    Pelican::GameManager* gm = Pelican::GameManager::Instance();
    return gm ? gm->uiController.get() : nullptr;
}

void CloseLoading() {
    if (Pelican::UI::UiController* ui = Ui()) ui->OpenLoading(false);
}

void ShowNormalBar(bool isOn) {
    if (Pelican::UI::UiController* ui = Ui())
        if (ui->uiInGameNormal) ui->uiInGameNormal->Show(isOn, true);
}

}  // namespace

PlatformLevelManager* PlatformLevelManager::Instance() {
    return g_platformLevelManager;
}

void PlatformLevelManager::Awake() {
    g_platformLevelManager = this;
}

// Levels are stored from zero: a new player reads 0 and is shown "LEVEL 1".
int PlatformLevelManager::GetLevel(SC_TypeLevel type) {
    engine::PreferenceStore& prefs = engine::Engine::Current()->prefs();
    switch (type) {
        case SC_TypeLevel::TAP:
            return prefs.GetCount(kTapLevelKey, 0);
        case SC_TypeLevel::VOICE:
            return prefs.GetCount(kVoiceLevelKey, 0);
    }
    return 0;
}

void PlatformLevelManager::SetLevel(SC_TypeLevel type, int level) {
    engine::PreferenceStore& prefs = engine::Engine::Current()->prefs();
    switch (type) {
        case SC_TypeLevel::TAP:
            prefs.SetInt(kTapLevelKey, level);
            break;
        case SC_TypeLevel::VOICE:
            prefs.SetInt(kVoiceLevelKey, level);
            break;
    }
}

bool PlatformLevelManager::GetFirstTimeEnter() const {
    // An absent key reads as 0 and so counts as the first visit.
    return engine().prefs().GetInt(kFirstTimeKey, 0) == 0;
}

void PlatformLevelManager::SetFirstTimeEnter() {
    engine().prefs().SetInt(kFirstTimeKey, 1);
}

bool PlatformLevelManager::IsLiveOpsPlay() const {
    QuilloBrain* brain = QuilloBrain::Instance();
    // Without a brain the game counts as normal play.
    return brain && brain->isPlayingLiveOpsChicken;
}

void PlatformLevelManager::Start() {
    // The brain comes first: the live-ops checks below read it, and the load-done listeners ignore
    // events without it.
    QuilloBrain::Ensure(engine());
    Pelican::GameManager* gm = Pelican::GameManager::Instance();
    if (gm && gm->mainCamera) {
        gm->mainCamera->gameObject()->SetActive(false);
        // Remembered so that OnDestroy turns the main camera back on only if it was turned off
        // here.
        mainCameraHidden_ = true;
    }
    if (liveOpsController) {
        liveOpsController->Initialize();
        if (popupLiveOps) popupLiveOps->SetData(liveOpsController->dataLiveOps);
    }
    if (uiRevive) {
        // The panel keeps these callbacks, so they hold a checked reference in place of a bare
        // pointer.
        engine::Ref<PlatformLevelManager> self = this;
        uiRevive->OnRevive = [self] {
            if (self) self->Revive();
        };
        uiRevive->OnLose = [self] {
            if (self) self->ShowUiEndgame(LevelResult::Lose);
        };
    }
    if (uiChooseControl) uiChooseControl->Init(this);
    if (uiChooseSkin) uiChooseSkin->levelManager = this;
    if (uiIngame) uiIngame->Show(true, false);
    if (txtLevel) txtLevel->gameObject()->SetActive(true);
    // The chicken is held still until InitializeIngame resumes it on a loaded map.
    if (player) player->Movement()->FreezeMovement();

    int mode = gm ? gm->MINIGAME_CURRENT_MODE : LaunchMode::NONE;
    if (mode == LaunchMode::TAP) {
        // Set before the chooser is called, because InitializeMap reads it to decide whether to
        // open the loading screen itself. A direct launch into a mode skips that step.
        isOpenLoading = false;
        if (uiChooseControl) uiChooseControl->PlayModeTap();
        if (objAdsInGame) objAdsInGame->SetActive(true);
    } else if (mode == LaunchMode::VOICE) {
        isOpenLoading = false;
        if (uiChooseControl) uiChooseControl->OnClickBtnVoice();
        if (objAdsInGame) objAdsInGame->SetActive(true);
    } else {
        isOpenLoading = true;
        ShowNormalBar(true);
        if (uiChooseControl) uiChooseControl->Show(true, false);
        if (objAdsInGame) objAdsInGame->SetActive(false);
        CloseLoading();
        if (IsLiveOpsPlay() && popupLiveOps) popupLiveOps->Toggle(true);
    }

    engine::Ref<PlatformLevelManager> self = this;
    // The tap and voice lists are both listened to for the whole session, so each handler checks
    // that its own mode is the current one. Event play is left to the third listener.
    if (dataLevelsVoice)
        voiceToken_ = dataLevelsVoice->ActLoadMapDone.Add([self] {
            if (!self || !QuilloBrain::Instance() || self->IsLiveOpsPlay()) return;
            if (self->currentTypeLevel == SC_TypeLevel::VOICE) self->OnLoadMapDone();
        });
    if (dataLevelsTap)
        tapToken_ = dataLevelsTap->ActLoadMapDone.Add([self] {
            if (!self || !QuilloBrain::Instance() || self->IsLiveOpsPlay()) return;
            if (self->currentTypeLevel == SC_TypeLevel::TAP) self->OnLoadMapDone();
        });
    if (liveOpsController && liveOpsController->dataLiveOps)
        liveToken_ = liveOpsController->dataLiveOps->OnLoadMapDone.Add([self] {
            if (self && self->IsLiveOpsPlay()) self->OnLoadMapDone();
        });
    subscribed_ = true;
}

void PlatformLevelManager::OnDestroy() {
    // Another manager may have registered itself in the meantime; its entry must not be wiped.
    if (g_platformLevelManager == this) g_platformLevelManager = nullptr;
    Pelican::GameManager* gm = Pelican::GameManager::Instance();
    if (mainCameraHidden_ && gm && gm->mainCamera) gm->mainCamera->gameObject()->SetActive(true);
    // The tokens stand for real registrations only once Start has run to its end.
    if (subscribed_) {
        if (dataLevelsVoice) dataLevelsVoice->ActLoadMapDone.Remove(voiceToken_);
        if (dataLevelsTap) dataLevelsTap->ActLoadMapDone.Remove(tapToken_);
        if (liveOpsController && liveOpsController->dataLiveOps)
            liveOpsController->dataLiveOps->OnLoadMapDone.Remove(liveToken_);
    }
    // The level data is released after the listeners are gone, so a load event can no longer reach
    // this object.
    if (dataLevelsVoice) dataLevelsVoice->Release();
    if (dataLevelsTap) dataLevelsTap->Release();
    if (popupLiveOps && popupLiveOps->Data()) popupLiveOps->Data()->Release();
}

void PlatformLevelManager::Update() {
    if (!noMicroDetected) return;
    bool voice = player && player->Movement()->ControlledByVoice();
    // The device list is queried only under voice control, since the test stops early otherwise.
    // The warning also goes away once the run has ended.
    bool noMic = voice && engine().System<engine::PlatformServices>().microphone().Devices().empty();
    noMicroDetected->SetActive(!isEndgame && voice && noMic);
}

void PlatformLevelManager::InitializeMap(SC_TypeLevel typeLevel) {
    if (objAdsInGame) objAdsInGame->SetActive(true);
    // Event play leaves before currentTypeLevel is set, so that field keeps its earlier value;
    // ModeOfPlay therefore asks the brain during an event.
    if (IsLiveOpsPlay()) {
        PlayLiveOps(typeLevel);
        return;
    }
    if (themeController) themeController->DecideTheme();
    currentTypeLevel = typeLevel;
    int level = GetLevel(typeLevel);
    // The saturating add keeps a stored level at the top of the int range from wrapping to a
    // negative number.
    if (txtLevel) txtLevel->setText("LEVEL " + std::to_string(engine::AddSaturated(level, 1)));
    D_DataAddressLevelScreamChicken* list =
        typeLevel == SC_TypeLevel::TAP ? dataLevelsTap.get() : dataLevelsVoice.get();
    int count = list ? static_cast<int>(list->listMaps.size()) : 0;
    // Past the last map a random one is played while the level number shown keeps counting: with
    // 10 maps, level 9 plays index 9, and level 10 draws from the whole list.
    int index = level >= count ? engine().random().Range(0, count) : level;
    if (!isOpenLoading) {
        LoadNormalMap(index);
        return;
    }
    engine::Ref<PlatformLevelManager> self = this;
    // The load starts from the loading screen's callback; with no UI to call back, it starts at
    // once.
    if (Pelican::UI::UiController* ui = Ui())
        ui->OpenLoading(true, [self, index] {
            if (self) self->LoadNormalMap(index);
        });
    else
        LoadNormalMap(index);
}

// The list is chosen by currentTypeLevel, which must already be set by the time the loading screen
// calls back.
void PlatformLevelManager::LoadNormalMap(int index) {
    D_DataAddressLevelScreamChicken* list =
        currentTypeLevel == SC_TypeLevel::TAP ? dataLevelsTap.get() : dataLevelsVoice.get();
    if (!list) return;
    list->LoadMap(index, transform());
    if (!list->IsLoading()) {
        // A map without a key: nothing will come; the player goes back to the chooser.
        CloseLoading();
        if (uiChooseControl) uiChooseControl->Show(true, false);
        ShowNormalBar(true);
    }
}

// The control type passed in is not used, as an event's mode is read from the brain. With no popup
// the first level, index 0, is chosen.
void PlatformLevelManager::PlayLiveOps(SC_TypeLevel) {
    LiveOps::D_LiveOps* data = liveOpsController ? liveOpsController->DataLiveOps() : nullptr;
    int selected = popupLiveOps ? popupLiveOps->SelectLevelIndex() : 0;
    if (txtLevel) txtLevel->setText("LEVEL " + std::to_string(selected + 1));
    if (!data) return;
    data->LoadMap(selected, transform());
    // The event's own theme is applied here, since this path bypasses DecideTheme.
    if (themeController) themeController->ChangeTheme(data->Theme());
}

void PlatformLevelManager::OnLoadMapDone() {
    if (!player) {
        engine::Log::Warning("PlatformLevelManager or player is null/destroyed in OnLoadMapDone!");
        return;
    }
    if (!Pelican::GameManager::Instance() || !Ui()) {
        engine::Log::Warning("GameManager or UiController is null in OnLoadMapDone!");
        return;
    }
    // The loading screen closes before the map is checked, so a failed load does not leave it
    // covering the chooser.
    CloseLoading();
    if (!QuilloBrain::Instance()) return;
    if (IsLiveOpsPlay())
        levelMap = liveOpsController && liveOpsController->DataLiveOps()
                       ? liveOpsController->DataLiveOps()->CurrentLevelMap.get()
                       : nullptr;
    else
        levelMap = currentTypeLevel == SC_TypeLevel::TAP ? dataLevelsTap->CurrentLevelMap.get()
                                                         : dataLevelsVoice->CurrentLevelMap.get();
    if (!levelMap) {
        engine::Log::Warning("levelMap is null or destroyed in OnLoadMapDone!");
        // A failed load leaves no level to play: back to the chooser.
        if (uiChooseControl) uiChooseControl->Show(true, false);
        ShowNormalBar(true);
        return;
    }
    // The map was loaded under this object, so a local zero lines it up with the manager.
    levelMap->transform()->setLocalPosition({0, 0, 0});
    InitializeIngame();
}

// Needs levelMap and player to be set, which OnLoadMapDone checks. The order matters: the player
// is placed and dressed first, and then the parts that look it up through this manager are
// initialized.
void PlatformLevelManager::InitializeIngame() {
    endgameGoal = levelMap->GetEndgameGoal();
    // A map without a spawn marker starts the chicken at the map's root. The same point is kept in
    // spawnPosition.
    engine::Vector3 spawn = levelMap->PlayerSpawnPos() ? levelMap->PlayerSpawnPos()->position()
                                                       : levelMap->transform()->position();
    player->transform()->setPosition(spawn);
    player->spawnPosition = spawn;
    if (player->SkinChanger()) player->SkinChanger()->ChangeSkin(ScreamChickenDataManager::GetEquipSkin());
    if (cameraFollow) cameraFollow->ToggleEnable(true);
    if (soundController) soundController->Init(player->SkinChanger());
    player->Initialize(this);
    if (endgameGoal) endgameGoal->Initialize(this);
    if (dieCheckBox) dieCheckBox->Initialize(this);
    if (waterSwimPlatform) {
        waterSwimPlatform->Initialize(this);
        // The swimming floor starts each map switched off.
        waterSwimPlatform->Toggle(false);
    }
    // Pieces such as the trap bridge fetch the chicken's collider through this manager, so the map
    // is set up after the player.
    levelMap->Init(this);
    levelMap->LoadMapTheme();
    if (uiIngame) uiIngame->Init(this);
    // Applied after ChangeSkin, so that a special theme's look goes on top of the equipped skin.
    if (themeController && themeController->isSpecialTheme && player->SkinChanger())
        player->SkinChanger()->ToggleSpecialTheme(themeController->specialTheme);
    // Lifts the freeze from Start. Taking input is a separate switch, handled by the next call.
    player->Movement()->ResumeMovement();
    CheckPopupChooseSkin();
}

// The first normal run skips the skin popup, records the visit and gives control at once. Later
// runs and event runs open the popup, and control is then not granted here. If there is no popup
// object, they fall through and the chicken becomes controllable right away.
void PlatformLevelManager::CheckPopupChooseSkin() {
    if (IsLiveOpsPlay() || !GetFirstTimeEnter()) {
        if (uiChooseSkin) {
            uiChooseSkin->Show(true, true);
            return;
        }
    } else {
        SetFirstTimeEnter();
    }
    player->Movement()->ToggleControllable(true);
}

void PlatformLevelManager::Endgame(LevelResult result) {
    // The first result wins: a chicken that reaches the goal and then touches something deadly is
    // not also counted as lost. Only Revive opens the run again.
    if (isEndgame) return;
    if (uiIngame) uiIngame->Show(false, false);
    isEndgame = true;
    if (cameraFollow) cameraFollow->ToggleEnable(false);
    if (result == LevelResult::Lose) {
        if (player) player->Movement()->ToggleControllable(false);
        // A loss stops at the revive panel, whose callbacks from Start lead either to Revive or to
        // the lose screen, so nothing is logged yet.
        if (uiRevive) uiRevive->Show(true, true);
        return;
    }
    if (result != LevelResult::Win) return;
    if (Pelican::UI::UiController* ui = Ui())
        if (ui->UIEmoji) ui->UIEmoji->TurnOnEmoji();
    // Input is cut immediately, but the body is frozen only 0.5 s later, which leaves it time to
    // finish its motion. The win screen follows at 2 s, 1.5 s after the freeze.
    if (player) player->Movement()->ToggleControllable(false);
    ShowNormalBar(false);
    engine::Ref<PlatformLevelManager> self = this;
    engine::Tween::DelayedCall(
        0.5f,
        [self] {
            if (self && self->player) self->player->Movement()->FreezeMovement();
        },
        false);
    engine::Tween::DelayedCall(
        2.0f,
        [self] {
            if (self) self->ShowUiEndgame(LevelResult::Win);
        },
        false);
    if (!IsLiveOpsPlay()) return;  // the normal level is raised with its end screen
    LiveOps::D_LiveOps* data = liveOpsController ? liveOpsController->DataLiveOps() : nullptr;
    int selected = popupLiveOps ? popupLiveOps->SelectLevelIndex() : 0;
    // Replaying an event level that is already won ends here, so it is not counted twice in the
    // tasks.
    if (!data || LiveOps::LiveOpsDataManager::IsEventLevelWon(data->Id(), selected)) return;
    // The won level, the next one unlocked and the event's task counts are saved as one step.
    Pelican::SaveStep::Run("Event win", [&] {
        LiveOps::LiveOpsDataManager::SetEventLevelWon(data->Id(), selected);
        // The last level has no successor: with 5 levels, winning index 4 gives 5 < 5 and unlocks
        // nothing.
        if (selected + 1 < static_cast<int>(data->levels.size()))
            LiveOps::LiveOpsDataManager::SetLiveOpsLevelUnlocked(data->Id(), selected + 1);
        if (onLiveOpsWon) onLiveOpsWon();
    });
}

void PlatformLevelManager::Revive() {
    // Cleared so that the next death or win can end the run again.
    isEndgame = false;
    if (cameraFollow) cameraFollow->ToggleEnable(true);
    if (player) player->Revive();
    // Recovered only if it was triggered, since the chicken may have died in another way.
    if (dieCheckBox && dieCheckBox->isTriggered) dieCheckBox->Recover();
    if (uiIngame) uiIngame->Show(true, false);
}

SC_TypeLevel PlatformLevelManager::ModeOfPlay() const {
    if (IsLiveOpsPlay()) return QuilloBrain::Instance()->TypeControl;
    return currentTypeLevel;
}

// Counts from zero in both kinds of play; callers add 1 before they log it.
int PlatformLevelManager::ReportedLevel() const {
    if (IsLiveOpsPlay()) return popupLiveOps ? popupLiveOps->SelectLevelIndex() : 0;
    return GetLevel(currentTypeLevel);
}

std::string PlatformLevelManager::GameMode() const {
    // Without a game manager a fixed name stands in, so the mode string still has both its parts.
    Pelican::GameManager* gm = Pelican::GameManager::Instance();
    return (gm ? gm->RunningMinigameName() : std::string("LVL_SCREAM_CHICKEN")) + "_" +
           LowerName(ModeOfPlay());
}

std::string PlatformLevelManager::SkinName() const {
    Pelican::PlayerDataManager* data = Pelican::PlayerDataManager::Instance();
    int skin = data ? data->skinIngameNow : -1;
    // A value of -1 means no skin is set for the current game, and the equipped one is reported.
    TypeSkin shown = skin != -1 ? static_cast<TypeSkin>(skin) : ScreamChickenDataManager::GetEquipSkin();
    return std::string(ToString(shown));
}

void PlatformLevelManager::ShowUiEndgame(LevelResult result) {
    if (txtLevel) txtLevel->gameObject()->SetActive(false);
    Pelican::SDKManager* sdk = Pelican::SDKManager::Instance();
    // Read before the counter is raised, so the log names the level just played: a stored 4 is
    // logged as 5, and 5 is then stored for the next run.
    int level = ReportedLevel();
    if (result == LevelResult::Lose) {
        if (UiLose) UiLose->Show(true);
        if (sdk)
            sdk->LogLoseAWithTheme(engine::AddSaturated(level, 1), GameMode(), SkinName(),
                                   REASON_LOSE::STUCK_LEVEL);
        return;
    }
    if (result != LevelResult::Win) return;
    if (sdk) sdk->LogWinAWithTheme(engine::AddSaturated(level, 1), GameMode(), SkinName());
    // An event level advances the event, not the normal level counter. The level and the event's task
    // counts of a normal win are saved as one step.
    if (!IsLiveOpsPlay()) {
        Pelican::SaveStep::Run("Win", [&] {
            SetLevel(currentTypeLevel, level + 1);
            if (onNormalWon) onNormalWon();
        });
    }
    // The screen opens after the save, so whatever it reads from the store already includes this
    // win.
    if (UiWin) UiWin->Show(true, true);
}

void PlatformLevelManager::QuitGameEvent() {
    // Uses the same numbering from 1 as the win and lose logs, so the three can be compared.
    if (Pelican::SDKManager* sdk = Pelican::SDKManager::Instance())
        sdk->LogQuitAWithTheme(engine::AddSaturated(ReportedLevel(), 1), GameMode(), SkinName());
}

void PlatformLevelManager::ToggleImmersiveAds(bool isOn) {
    Pelican::PlayerDataManager* data = Pelican::PlayerDataManager::Instance();
    // With ads removed, the objects keep the state they have, for switching on and off alike.
    if (data && data->IsNoAds()) return;
    for (auto& obj : listObjImmersiveAds)
        if (obj) obj->SetActive(isOn);
}

}  // namespace Quillo::Minigame::HoriEndless
