/*
 * Steers a session of the bridge game from the choice of mode to its end screen. Start wires the
 * screens and begins a mode through uiChooseControl or shows it. InitializeMap and PlayEndless
 * then prepare the platforms and the player, and both finish in InstrumentStep, which decides
 * whether the player picks an instrument first. Endgame closes the run once, guarded by isEndgame,
 * and leads to the win screen, the revive popup or ShowUiEndgame; Revive opens the guard again.
 * isEndless_ selects the branch in most of these steps.
 */
#include "minigames/scream_chicken/stickbridge/SBridge_LevelManager.h"

#include <string>

#include "core/data/ScreamChickenDataManager.h"
#include "core/game/GameManager.h"
#include "core/game/Yielders.h"
#include "core/sound/SBridge_SoundController.h"
#include "core/ui/UIGameWin.h"
#include "core/ui/UIInGame.h"
#include "core/ui/UIInGameNormal.h"
#include "core/ui/UILoseNormal.h"
#include "core/ui/UiController.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Saturate.h"
#include "engine/device/Microphone.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/sdk/PlatformServices.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Text.h"
#include "minigames/scream_chicken/common/SoundController.h"
#include "minigames/scream_chicken/stickbridge/PlatformPrefab.h"
#include "minigames/scream_chicken/stickbridge/SBridge_CameraFollow.h"
#include "minigames/scream_chicken/stickbridge/SBridge_DieLine.h"
#include "minigames/scream_chicken/stickbridge/SBridge_EndlessManager.h"
#include "minigames/scream_chicken/stickbridge/SBridge_LevelMap.h"
#include "minigames/scream_chicken/stickbridge/SBridge_Platform.h"
#include "minigames/scream_chicken/stickbridge/SBridge_Player.h"
#include "minigames/scream_chicken/stickbridge/SBridge_PlayerAnimation.h"
#include "minigames/scream_chicken/stickbridge/UiChooseControl.h"
#include "minigames/scream_chicken/stickbridge/UiChooseInstrument.h"
#include "minigames/scream_chicken/stickbridge/UiEndlessEndgame.h"
#include "minigames/scream_chicken/stickbridge/UiIngame.h"
#include "minigames/scream_chicken/stickbridge/UiRevive.h"
#include "services/analytics/SDKManager.h"

namespace Quillo::Minigame::StickBridge {

SBridge_LevelManager* SBridge_LevelManager::Instance = nullptr;

namespace {

using HoriEndless::ScreamChickenDataManager;

// These are compared with the launch mode of the game manager in Start; a value that matches
// neither leads to the chooser.
constexpr int kModeVoice = 1;
constexpr int kModeTap = 2;

// Builds the analytics label from game and mode, for example "NONE_ENDLESS" when there is no game
// manager.
std::string Label(const std::string& mode) {
    Pelican::GameManager* gm = Pelican::GameManager::Instance();
    return (gm ? gm->RunningMinigameName() : std::string("NONE")).append("_").append(mode);
}

}  // namespace

void SBridge_LevelManager::Awake() {
    Instance = this;
}

void SBridge_LevelManager::OnDestroy() {
    // Gives back the main camera that Start switched off; without this it would stay off after the
    // bridge scene is gone.
    if (hiddenMainCamera_) hiddenMainCamera_->SetActive(true);
    if (uiChooseInstrument) {
        uiChooseInstrument->ActionOpen = nullptr;
        uiChooseInstrument->ActionClose = nullptr;
    }
    // Cleared only while it still points here, so a manager that has since registered itself in
    // Awake is kept.
    if (Instance == this) Instance = nullptr;
}

void SBridge_LevelManager::Start() {
    // The callbacks capture this reference and test it before each use instead of relying on a
    // bare this.
    engine::Ref<SBridge_LevelManager> self = this;
    if (uiChooseInstrument) {
        uiChooseInstrument->ActionOpen = [self] {
            if (self && self->objCanvasOverlay) self->objCanvasOverlay->SetActive(false);
        };
        uiChooseInstrument->ActionClose = [self] {
            if (self && self->objCanvasOverlay) self->objCanvasOverlay->SetActive(true);
        };
        uiChooseInstrument->levelManager = this;
        uiChooseInstrument->dataInstrument = &dataInstrument;
    }
    isEndless_ = false;
    if (uiChooseControl) uiChooseControl->Init(this);
    if (uiRevive) uiRevive->levelManager = this;
    if (cameraFollow) cameraFollow->ToggleEnable(false);
    if (soundController) soundController->Init(player ? player->SkinChanger() : nullptr);

    Pelican::GameManager* gm = Pelican::GameManager::Instance();
    // Only a camera that was active is remembered, so OnDestroy does not switch on one that was
    // already off.
    if (gm && gm->mainCamera && gm->mainCamera->gameObject()->activeSelf()) {
        hiddenMainCamera_ = gm->mainCamera->gameObject();
        hiddenMainCamera_->SetActive(false);
    }
    int launch = gm ? gm->MINIGAME_CURRENT_MODE : 0;
    if (!uiChooseControl) return;
    // The endless flag is checked first and therefore wins over the launch mode.
    if (ScreamChickenDataManager::GetEndless()) {
        uiChooseControl->PlayModeEndless();
    } else if (launch == kModeTap) {
        uiChooseControl->PlayModeTap();
    } else if (launch == kModeVoice) {
        uiChooseControl->PlayModeVoice();
    } else {
        if (auto* ui = Pelican::UI::UiController::Current())
            if (ui->uiInGameNormal) ui->uiInGameNormal->Show(true, true);
        uiChooseControl->Show(true, true);
    }
}

float SBridge_LevelManager::DieLineY() const {
    // Without a die line in the scene, a fixed height of -4 takes its place.
    return dieLine ? dieLine->GetDieLineY() : -4.0f;
}

// Levels are stored from 0 and shown from 1: a stored 0 appears as "LEVEL 1" in InitializeMap.
int SBridge_LevelManager::GetLevel(SC_TypeLevel type) const {
    switch (type) {
        case SC_TypeLevel::TAP:
            return engine().prefs().GetCount(kTapLevelKey, 0);
        case SC_TypeLevel::VOICE:
            return engine().prefs().GetCount(kVoiceLevelKey, 0);
    }
    return 0;
}

void SBridge_LevelManager::SetLevel(SC_TypeLevel type, int level) {
    switch (type) {
        case SC_TypeLevel::TAP:
            engine().prefs().SetInt(kTapLevelKey, level);
            return;
        case SC_TypeLevel::VOICE:
            engine().prefs().SetInt(kVoiceLevelKey, level);
            return;
    }
}

void SBridge_LevelManager::ListenToInstrument() {
    // Every mode start calls this, so the flag keeps it to one subscription; a second one would
    // repaint the bridges twice for each change.
    if (listening_ || !instrumentSound) return;
    listening_ = true;
    engine::Ref<SBridge_LevelManager> self = this;
    instrumentSound->OnChangeInstrument.Add([self](TypeInstrument type) {
        if (self) self->ChangeInstrument(type);
    });
}

bool SBridge_LevelManager::InitializeMap(SC_TypeLevel type) {
    currentTypeLevel = type;
    int level = GetLevel(type);
    if (txtLevel) {
        txtLevel->gameObject()->SetActive(true);
        txtLevel->setText(std::string("LEVEL ").append(std::to_string(level + 1)));
    }
    const std::vector<MapTemplate>& maps = dataLevel.GetMaps(type);
    const MapTemplate* chosen = nullptr;
    // The stored level is used directly as an index. With 30 maps, level 29 plays the last one and
    // level 30 draws a random repeat map, or a random map of the normal list when there are no
    // repeats.
    if (level >= 0 && level < static_cast<int>(maps.size())) {
        chosen = &maps[static_cast<size_t>(level)];
    } else {
        const std::vector<MapTemplate>& repeats = dataLevel.GetRepeatMaps(type);
        const std::vector<MapTemplate>& from = repeats.empty() ? maps : repeats;
        if (repeats.empty())
            engine::Log::Warning(std::string("The bridge game has no repeat map for ")
                                     .append(HoriEndless::ToString(type))
                                     .append("; a map of its list is played instead."));
        if (!from.empty())
            chosen = &from[static_cast<size_t>(engine().random().Range(0, static_cast<int>(from.size())))];
    }
    // A map needs at least a start and a platform to reach. On failure the level label is hidden
    // again and the chooser returns, so the player is not left on an empty scene.
    if (!chosen || chosen->platforms.size() < 2) {
        engine::Log::Error(std::string("The bridge game has no playable map for ")
                               .append(HoriEndless::ToString(type))
                               .append("; the chooser stays."));
        if (txtLevel) txtLevel->gameObject()->SetActive(false);
        if (uiChooseControl) uiChooseControl->Show(true, true);
        return false;
    }
    levelMap = PlatformPrefab::CreateMap(transform(), *chosen);
    // Subscribed after levelMap is set and before StartGame, so an instrument change announced
    // during InstrumentStep finds bridges to repaint.
    ListenToInstrument();
    ShowIngameBar(false);
    if (uiIngame) {
        uiIngame->ToggleInstruction(true, type == SC_TypeLevel::VOICE ? 0 : 1);
        uiIngame->ToggleVoiceBar(type == SC_TypeLevel::VOICE);
        uiIngame->ToggleRecordingObject(false);
    }
    StartGame();
    return true;
}

// Places the player at the centre of platform 0 and makes that its current platform, after the map
// and the player have been initialised. Relies on InitializeMap for levelMap.
void SBridge_LevelManager::StartGame() {
    if (levelMap) levelMap->Initialize();
    if (player) {
        player->Initialize(this);
        SBridge_Platform* first = levelMap ? levelMap->GetPlatformByIndex(0) : nullptr;
        if (first) player->transform()->setPosition(first->GetCenterPoint());
        player->SetPlatform(first);
        if (player->Animation()) player->Animation()->TriggerIdle();
    }
    if (cameraFollow) cameraFollow->MoveToPlayer(nullptr, 0.25f);
    InstrumentStep();
}

// The very first entry skips the chooser, sets the piano and gives control at once. Later entries
// lock the controls and open the chooser, and nothing in this method unlocks them afterwards, so
// that is left to what follows the choice.
void SBridge_LevelManager::InstrumentStep() {
    if (engine().prefs().GetInt(kFirstTimeKey, 0) == 1) {
        if (player) player->isControllable = false;
        if (uiChooseInstrument) {
            uiChooseInstrument->Show(true, true);
            return;
        }
        // With no chooser to wait for, control has to come back here or the player would stay
        // locked.
        if (player) player->isControllable = true;
        return;
    }
    if (!isEndless_) ShowIngameBar(true);
    engine().prefs().SetInt(kFirstTimeKey, 1);
    if (instrumentSound) instrumentSound->SetInstrument(TypeInstrument::PIANO);
    if (player) player->isControllable = true;
}

bool SBridge_LevelManager::PlayEndless() {
    if (!endlessManager) {
        engine::Log::Error("The bridge scene has no endless manager; endless mode does not start.");
        return false;
    }
    isEndless_ = true;
    if (txtLevel) txtLevel->gameObject()->SetActive(false);
    ListenToInstrument();
    ShowIngameBar(false);
    // The player is initialised before the endless manager, because the latter hands it the first
    // platform; the position below is then read from that platform.
    if (player) player->Initialize(this);
    if (!endlessManager->Initialize(this)) {
        // Undoes the mode on failure. The stored flag goes too, since Start would otherwise choose
        // endless mode again ahead of the launch mode.
        isEndless_ = false;
        ScreamChickenDataManager::SetEndless(false);
        if (uiChooseControl) uiChooseControl->Show(true, true);
        return false;
    }
    if (player) {
        if (SBridge_Platform* current = player->CurrentPlatform())
            player->transform()->setPosition(current->GetCenterPoint());
        if (player->Animation()) player->Animation()->TriggerIdle();
    }
    if (cameraFollow) cameraFollow->MoveToPlayer(nullptr, 0.25f);
    InstrumentStep();
    return true;
}

// Endless mode repaints through its own manager, while a level repaints every bridge of its map.
// An instrument without an entry in the data passes an empty sprite name.
void SBridge_LevelManager::ChangeInstrument(TypeInstrument type) {
    if (isEndless_) {
        if (endlessManager) endlessManager->SetInstrument(type);
        return;
    }
    const InfoInstrument* info = dataInstrument.Find(type);
    if (levelMap) levelMap->ChangeInstrumentNote(info ? info->ingameSprite : std::string());
}

bool SBridge_LevelManager::CheckEndgame(const SBridge_Platform* platform) const {
    return levelMap && levelMap->IsLastPlatform(platform);
}

void SBridge_LevelManager::ShowIngameBar(bool on) {
    if (uiIngame) uiIngame->gameObject()->SetActive(on);
}

void SBridge_LevelManager::PlayEffect(HoriEndless::ScreamChickenSound sound) {
    if (effectsEnabled && soundController) soundController->PlaySound(sound);
}

// The burst hangs under this manager rather than the pick-up, which is already hidden by then. It
// grows for 0.4 seconds and is destroyed after the same time, so both numbers should change
// together.
void SBridge_LevelManager::SpawnPickUpEffect(engine::Vector3 position) {
    engine::SceneObject* burst = engine().CreateObject("PickUpBurst", transform());
    burst->transform()->setPosition(position);
    auto* sprite = burst->AddComponent<engine::SpriteRenderer>();
    sprite->sprite = engine::SpriteLibrary::Load("SBridge_Burst");
    sprite->sortingOrder = 9;
    engine::Tweens::DOScale(burst->transform(), 2.0f, 0.4f);
    engine().Destroy(burst, 0.4f);
}

// The device list is read again on each update, so the notice follows a microphone being plugged
// in or removed. SetActive is called only when the state differs.
void SBridge_LevelManager::Update() {
    if (!noMicroDetected) return;
    bool voice = player && player->ControlledByVoice();
    bool noDevice = engine().System<engine::PlatformServices>().microphone().Devices().empty();
    bool show = !isEndgame && voice && noDevice;
    if (noMicroDetected->activeSelf() != show) noMicroDetected->SetActive(show);
}

void SBridge_LevelManager::Endgame(LevelResult result) {
    // Later calls are ignored until Revive clears the flag, so one ending cannot raise the level
    // or open a screen twice.
    if (isEndgame) return;
    isEndgame = true;
    // A level end reports the plain win event only when it is a win (a loss is not a win).
    if (!isEndless_ && result == LevelResult::Win)
        if (auto* sdk = Pelican::SDKManager::Instance()) sdk->WinLevelEvent(GetLevel(currentTypeLevel));
    if (result == LevelResult::Win && !isEndless_) {
        // The level's own controls go with the win: its BACK would stand over the win screen.
        HideIngame();
        if (auto* ui = Pelican::UI::UiController::Current())
            if (ui->UIEmoji) ui->UIEmoji->TurnOnEmoji();
        StartCoroutine(ShowWinLater());
        // The next level is stored right away, not when the win screen opens, so leaving during
        // the two-second wait keeps the progress.
        SetLevel(currentTypeLevel, GetLevel(currentTypeLevel) + 1);
        return;
    }
    // Reached by a lost level and by any end of an endless run. With a popup present the end
    // screen is not opened here.
    if (uiRevive) {
        uiRevive->Show(true, true);
        return;
    }
    ShowUiEndgame(LevelResult::Lose);
}

engine::Routine SBridge_LevelManager::ShowWinLater() {
    co_await Pelican::Yielders::Get(2.0f);
    ShowUiEndgame(LevelResult::Win);
}

void SBridge_LevelManager::HideIngame() {
    if (uiIngame) uiIngame->gameObject()->SetActive(false);
}

// A win is handled before the endless check, so the endless end screen appears only for a result
// other than Win.
void SBridge_LevelManager::ShowUiEndgame(LevelResult result) {
    HideIngame();
    auto* sdk = Pelican::SDKManager::Instance();
    std::string mode(HoriEndless::ToString(currentTypeLevel));
    if (result == LevelResult::Win) {
        if (uiWin) uiWin->Show(true, true);
        // After a win through Endgame the stored level is already one higher: winning stored level
        // 4 reports 5, the same count from 1 that the lose event reaches by adding 1.
        if (sdk) sdk->WinLevelEvent(GetLevel(currentTypeLevel), Label(mode));
        return;
    }
    if (isEndless_) {
        // Ends the first-run phase, so the next endless run draws random templates from its third
        // platform on.
        if (endlessManager) endlessManager->SetFirstTimeEndless();
        if (uiEndlessEndgame) uiEndlessEndgame->Show(true, true);
        if (sdk) sdk->WinLevelEvent(1, Label("ENDLESS"));
        return;
    }
    if (uiLose) uiLose->Show(true);
    if (sdk)
        sdk->LoseLevelEvent(engine::AddSaturated(GetLevel(currentTypeLevel), 1), Label(mode),
                            REASON_LOSE::STUCK_LEVEL);
}

void SBridge_LevelManager::Revive() {
    // Has to be cleared, or the next fall would be ignored by Endgame and the run could not end.
    isEndgame = false;
    if (player) player->Revive();
}

}  // namespace Quillo::Minigame::StickBridge
