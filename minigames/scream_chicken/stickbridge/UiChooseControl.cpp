/*
 * Turns a button press on the start screen into a running round of one of three modes, working on
 * the SBridge_LevelManager handed over in Init. Tap and endless start at once, while voice first
 * passes the microphone permission and may start a frame later or not at all. Every start sets the
 * sound switches and the player's control before the level manager builds the map or run, and
 * records the launch mode and reports the start last. Without a level manager no mode starts.
 */
#include "minigames/scream_chicken/stickbridge/UiChooseControl.h"

#include <string>

#include "core/data/ScreamChickenDataManager.h"
#include "core/game/GameManager.h"
#include "core/kits/MicrophoneInput.h"
#include "core/kits/ScreenAds.h"
#include "core/sound/SBridge_SoundController.h"
#include "core/sound/SoundManager.h"
#include "core/ui/UIInGameNormal.h"
#include "core/ui/UiController.h"
#include "core/utilities/Helper.h"
#include "engine/core/Engine.h"
#include "engine/device/Permissions.h"
#include "engine/scene/SceneObject.h"
#include "engine/sdk/PlatformServices.h"
#include "minigames/scream_chicken/common/MiniShop.h"
#include "minigames/scream_chicken/stickbridge/SBridge_LevelManager.h"
#include "minigames/scream_chicken/stickbridge/SBridge_Player.h"
#include "services/analytics/SDKManager.h"

namespace Quillo::Minigame::StickBridge {
namespace {

using HoriEndless::ScreamChickenDataManager;

// Values for the game manager's MINIGAME_CURRENT_MODE. Endless play has no number of its own and
// is recorded as 0.
constexpr int kModeNone = 0;
constexpr int kChooseVoice = 1;
constexpr int kChooseTap = 2;

void HideNormalBar() {
    if (auto* ui = Pelican::UI::UiController::Current())
        if (ui->uiInGameNormal) ui->uiInGameNormal->Show(false, true);
}

void SetLaunchMode(int mode) {
    if (Pelican::GameManager* gm = Pelican::GameManager::Instance()) gm->MINIGAME_CURRENT_MODE = mode;
}

void ReportStart(int level, const char* mode) {
    Pelican::GameManager* gm = Pelican::GameManager::Instance();
    // The label joins the running minigame's name and the mode; without a game manager it becomes,
    // for example, NONE_TAP.
    std::string label = (gm ? gm->RunningMinigameName() : std::string("NONE")).append("_").append(mode);
    if (auto* sdk = Pelican::SDKManager::Instance()) sdk->StartLevelEvent(level, label);
}

}  // namespace

void UiChooseControl::Init(SBridge_LevelManager* manager) {
    levelManager = manager;
    if (miniShop) miniShop->Initialize();
}

void UiChooseControl::OnClickBtnTap() {
    Show(false, true);
    HideNormalBar();
    PlayModeTap();
    if (levelManager) levelManager->PlayEffect(HoriEndless::ScreamChickenSound::CLICK_BUTTON);
}

// Unlike tap and endless, this leaves the screen open, because a refused permission must keep the
// player here; StartVoice hides it once play can begin.
void UiChooseControl::OnClickBtnVoice() {
    if (levelManager) levelManager->PlayEffect(HoriEndless::ScreamChickenSound::CLICK_BUTTON);
    PlayModeVoice();
}

void UiChooseControl::OnClickBtnEndless() {
    Show(false, true);
    HideNormalBar();
    PlayModeEndless();
    if (levelManager) levelManager->PlayEffect(HoriEndless::ScreamChickenSound::CLICK_BUTTON);
}

void UiChooseControl::OnClickBtnHome() {
    if (auto* sound = Pelican::SoundManager::Instance()) sound->StopFxSound2();
    // The placement is named while this game is still the running one, so this must stay ahead of
    // LoadHome.
    std::string placement = ScreenAds::Placement("it_home_{0}");
    if (Pelican::GameManager* gm = Pelican::GameManager::Instance()) gm->LoadHome();
    Pelican::SoundManager::PlayClick();
    ScreenAds::Interstitial(placement);
}

void UiChooseControl::PlayModeTap() {
    Show(false, false);
    SBridge_LevelManager* m = levelManager.get();
    if (!m) return;
    if (m->InstrumentSound()) m->InstrumentSound()->isEnabled = true;
    m->effectsEnabled = true;
    if (m->Player()) m->Player()->SetControl(false);
    m->InitializeMap(SC_TypeLevel::TAP);
    ScreamChickenDataManager::SetEndless(false);
    SetLaunchMode(kChooseTap);
    // GetLevel counts from 0 and the report from 1, so level index 0 is sent as 1.
    ReportStart(m->GetLevel(SC_TypeLevel::TAP) + 1, "TAP");
}

void UiChooseControl::PlayModeVoice() {
    auto& permissions = engine().System<engine::PlatformServices>().permissions();
    const char* mic = engine::device::Permissions::kRecordAudio;
    if (permissions.HasPermission(mic)) {
        StartVoice();
        return;
    }
    Pelican::Utilities::Helper::IsPausePermission = true;
    // The answer may come long after this call returns, so the callbacks hold their own reference
    // and test it before touching the screen.
    engine::Ref<UiChooseControl> self = this;
    engine::device::Permissions::Callbacks callbacks;
    callbacks.granted = [self](const std::string&) {
        if (self) self->StartCoroutine(self->StartVoiceNextFrame());
    };
    auto refused = [self](const std::string&) {
        if (self && self->objWarning) self->objWarning->SetActive(true);
    };
    // A plain refusal and a permanent one end the same way: the warning appears and no mode is
    // started.
    callbacks.denied = refused;
    callbacks.deniedForGood = refused;
    permissions.Request(mic, std::move(callbacks));
}

// Moves the start out of the permission callback and into the next frame.
engine::Routine UiChooseControl::StartVoiceNextFrame() {
    co_await engine::NextFrame();
    StartVoice();
}

void UiChooseControl::StartVoice() {
    HideNormalBar();
    Show(false, false);
    ScreamChickenDataManager::SetEndless(false);
    // An earlier refusal may have left the warning on, so a successful start clears it.
    if (objWarning) objWarning->SetActive(false);
    SBridge_LevelManager* m = levelManager.get();
    if (!m) return;
    // Voice is the one mode that silences the instrument; tap and endless both switch it on, so
    // each start must set this flag anew.
    if (m->InstrumentSound()) m->InstrumentSound()->isEnabled = false;
    m->effectsEnabled = true;
    if (SBridge_Player* player = m->Player()) {
        // The microphone is set up before the player is switched to voice control and before the
        // map is built.
        if (player->Microphone()) player->Microphone()->Init();
        player->SetControl(true);
    }
    m->InitializeMap(SC_TypeLevel::VOICE);
    SetLaunchMode(kChooseVoice);
    ReportStart(m->GetLevel(SC_TypeLevel::VOICE) + 1, "VOICE");
}

void UiChooseControl::PlayModeEndless() {
    SBridge_LevelManager* m = levelManager.get();
    if (!m) return;
    Show(false, false);
    ScreamChickenDataManager::SetEndless(true);
    if (m->InstrumentSound()) m->InstrumentSound()->isEnabled = true;
    m->effectsEnabled = true;
    if (m->Player()) m->Player()->SetControl(false);
    // When the run can't start, neither the launch mode nor a start event is recorded.
    if (!m->PlayEndless()) return;
    SetLaunchMode(kModeNone);
    ReportStart(1, "ENDLESS");
}

}  // namespace Quillo::Minigame::StickBridge
