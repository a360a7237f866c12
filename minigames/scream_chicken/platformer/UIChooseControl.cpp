/*
 * Runs the screen where the player picks tap or voice control, and starts the chosen mode. A mode
 * start closes this screen, hides the normal in-game bar, sets sound and control mode on the level
 * manager's objects, builds the map, then records the mode and logs the start. Voice takes a
 * detour through the microphone permission, so its start may come later or not at all. The same
 * screen leads to the skin shop, the live event popup and home, and most steps are skipped quietly
 * when their object is absent.
 */
#include "minigames/scream_chicken/platformer/UIChooseControl.h"

#include "core/data/PlayerDataManager.h"
#include "core/data/ScreamChickenDataManager.h"
#include "core/game/GameManager.h"
#include "core/kits/MicrophoneInput.h"
#include "core/kits/ScreenAds.h"
#include "core/sound/SoundManager.h"
#include "core/ui/UIInGameNormal.h"
#include "core/ui/UiController.h"
#include "core/utilities/Helper.h"
#include "engine/core/Engine.h"
#include "engine/core/Saturate.h"
#include "engine/device/Permissions.h"
#include "engine/scene/SceneObject.h"
#include "engine/sdk/PlatformServices.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "minigames/scream_chicken/common/MiniShop.h"
#include "minigames/scream_chicken/common/PlayerSkinChanger.h"
#include "minigames/scream_chicken/common/SoundController.h"
#include "minigames/scream_chicken/platformer/LiveOps.h"
#include "minigames/scream_chicken/platformer/PlatformLevelManager.h"
#include "minigames/scream_chicken/platformer/PlayerController.h"
#include "minigames/scream_chicken/platformer/PlayerMovement.h"
#include "minigames/scream_chicken/platformer/PopupLiveOps.h"
#include "minigames/scream_chicken/platformer/QuilloBrain.h"
#include "minigames/scream_chicken/platformer/UiShopSkin.h"
#include "services/analytics/SDKManager.h"

namespace Quillo::Minigame::HoriEndless {
namespace {

void HideNormalBar() {
    Pelican::GameManager* gm = Pelican::GameManager::Instance();
    if (gm && gm->uiController && gm->uiController->uiInGameNormal)
        gm->uiController->uiInGameNormal->Show(false, true);
}

// Called at the end of each mode start so that a value left from an earlier run does not carry
// over.
void ResetSkinIngame() {
    if (Pelican::PlayerDataManager* data = Pelican::PlayerDataManager::Instance()) data->skinIngameNow = -1;
}

}  // namespace

// Does nothing unless both the game manager and the analytics manager exist. The mode is logged as
// the running minigame's name plus a suffix, such as "_tap", together with the equipped skin.
void LogModeStart(int level, const std::string& modeText) {
    Pelican::GameManager* gm = Pelican::GameManager::Instance();
    Pelican::SDKManager* sdk = Pelican::SDKManager::Instance();
    if (!gm || !sdk) return;
    sdk->LogStartWithTheme(level, gm->RunningMinigameName() + "_" + modeText,
                           std::string(ToString(ScreamChickenDataManager::GetEquipSkin())));
}

// Calls granted at once, inside this call, when the permission is already held; otherwise the
// answer comes later from the system dialog. Callers must cope with both timings. The granted
// callback has to be callable, while denied may be empty.
void RequestMicrophone(engine::Component& owner, std::function<void()> granted,
                       std::function<void()> denied) {
    auto& permissions = owner.engine().System<engine::PlatformServices>().permissions();
    if (permissions.HasPermission(engine::device::Permissions::kRecordAudio)) {
        granted();
        return;
    }
    Pelican::Utilities::Helper::IsPausePermission = true;
    // The dialog can outlast the screen that asked, so the callbacks hold a testable reference and
    // drop the answer if the owner is gone.
    engine::Ref<engine::Component> self = &owner;
    engine::device::Permissions::Callbacks callbacks;
    callbacks.granted = [self, granted](const std::string&) {
        if (!self) return;
        // One frame later, as the grant comes back from the dialog.
        self->StartCoroutine(
            [](engine::Ref<engine::Component> who, std::function<void()> go) -> engine::Routine {
                // The owner and the callback are passed as parameters because those are copied
                // into the coroutine's frame; captures would belong to the temporary lambda, which
                // no longer exists when the coroutine resumes. The owner is tested again after the
                // wait, as it may vanish during that frame.
                co_await engine::NextFrame{};
                if (who) go();
            }(self, granted));
    };
    // A plain refusal and a permanent one are handled alike.
    callbacks.denied = callbacks.deniedForGood = [self, denied](const std::string&) {
        if (self && denied) denied();
    };
    permissions.Request(engine::device::Permissions::kRecordAudio, callbacks);
}

void ButtonLiveOps::AddListenerToButton(std::function<void()> callback) {
    if (buttonClick) buttonClick->onClick.AddListener(std::move(callback));
}

void ButtonLiveOps::DisplayTimeLeft(const std::string& text) {
    if (textTimeLeft) textTimeLeft->setText(text);
}

void ButtonLiveOps::Toggle(bool isOn) {
    gameObject()->SetActive(isOn);
}

void UIChooseControl::Start() {
    if (btnTap) btnTap->onClick.AddListener([this] { OnClickBtnTap(); });
    if (btnVoice) btnVoice->onClick.AddListener([this] { OnClickBtnVoice(); });
    if (buttonLiveOps) buttonLiveOps->AddListenerToButton([this] { OnClickBtnLiveOps(); });
    if (buttonStore) buttonStore->onClick.AddListener([this] { OnClickBtnStore(); });
    if (btnHome) btnHome->onClick.AddListener([this] { OnClickBtnHome(); });
}

void UIChooseControl::Update() {
    if (!levelManager || !buttonLiveOps) return;
    if (LiveOpsController* live = levelManager->GetLiveOpsController())
        if (live->DataLiveOps()) buttonLiveOps->DisplayTimeLeft(live->DataLiveOps()->GetTimeLeft());
}

void UIChooseControl::Init(PlatformLevelManager* manager) {
    levelManager = manager;
    if (miniShop) miniShop->Initialize();
    if (objTutTap) objTutTap->SetActive(false);
}

// The button is hidden when there is no manager, no live controller or no running event.
void UIChooseControl::CheckShowLiveOpsButton() {
    if (!buttonLiveOps) return;
    LiveOpsController* live = levelManager ? levelManager->GetLiveOpsController() : nullptr;
    buttonLiveOps->Toggle(live && live->IsEventHappening());
}

// The isUsingStore flag selects one of two layouts: the store button with a skin preview, or the
// mini shop. The preview is refreshed at each showing so that it matches the skin equipped since
// the last one. Hiding stops after the base call.
void UIChooseControl::Show(bool isShown, bool isShowAni) {
    UICanvas::Show(isShown, isShowAni);
    if (!isShown) return;
    CheckShowLiveOpsButton();
    if (buttonStore) buttonStore->gameObject()->SetActive(isUsingStore);
    if (skinChanger) skinChanger->gameObject()->SetActive(isUsingStore);
    if (miniShop) miniShop->gameObject()->SetActive(!isUsingStore);
    if (isUsingStore) RefreshSkinChanger();
    CheckTutHand();
}

void UIChooseControl::RefreshSkinChanger() {
    if (skinChanger) skinChanger->ChangeSkin(ScreamChickenDataManager::GetEquipSkin());
}

// Starts tap mode like the tap button, but plays no click and leaves the brain's live event flag
// as it was.
void UIChooseControl::PlayModeTap() {
    OnBackPressed();
    HideNormalBar();
    if (!levelManager) return;
    if (SoundController* sound = levelManager->GetSoundController()) sound->isEnabled = true;
    if (PlayerController* player = levelManager->Player()) player->Movement()->ToggleControlMode(false);
    levelManager->InitializeMap(SC_TypeLevel::TAP);
    if (Pelican::GameManager* gm = Pelican::GameManager::Instance())
        gm->MINIGAME_CURRENT_MODE = LaunchMode::TAP;
    // The logged level is one above the stored one, so stored level 0 is logged as 1; the addition
    // stops at the integer limit instead of wrapping.
    LogModeStart(engine::AddSaturated(PlatformLevelManager::GetLevel(SC_TypeLevel::TAP), 1), "tap");
    ResetSkinIngame();
}

void UIChooseControl::OnClickBtnTap() {
    // A start from this button is a normal game, so the live event flag is cleared before the map
    // is built.
    if (QuilloBrain* brain = QuilloBrain::Instance()) brain->isPlayingLiveOpsChicken = false;
    OnBackPressed();
    HideNormalBar();
    if (!levelManager) return;
    // Voice mode switches this controller off, so tap mode has to switch it on again, and does so
    // before the click sound is requested below.
    if (SoundController* sound = levelManager->GetSoundController()) sound->isEnabled = true;
    if (PlayerController* player = levelManager->Player()) player->Movement()->ToggleControlMode(false);
    levelManager->InitializeMap(SC_TypeLevel::TAP);
    if (SoundController* sound = levelManager->GetSoundController())
        sound->PlaySound(ScreamChickenSound::CLICK_BUTTON);
    if (Pelican::GameManager* gm = Pelican::GameManager::Instance())
        gm->MINIGAME_CURRENT_MODE = LaunchMode::TAP;
    LogModeStart(engine::AddSaturated(PlatformLevelManager::GetLevel(SC_TypeLevel::TAP), 1), "tap");
    ResetSkinIngame();
}

// Nothing of the mode starts here. The screen stays open until the permission is granted, and a
// refusal only shows the warning on it.
void UIChooseControl::OnClickBtnVoice() {
    if (QuilloBrain* brain = QuilloBrain::Instance()) brain->isPlayingLiveOpsChicken = false;
    engine::Ref<UIChooseControl> self = this;
    RequestMicrophone(
        *this,
        [self] {
            if (self) self->InitVoice();
        },
        [self] {
            if (self) self->ToggleObjWarning(true);
        });
}

// Runs once recording is permitted, and clears a warning left by an earlier refusal.
void UIChooseControl::InitVoice() {
    HideNormalBar();
    OnBackPressed();
    ToggleObjWarning(false);
    if (!levelManager) return;
    if (SoundController* sound = levelManager->GetSoundController()) sound->isEnabled = false;
    if (PlayerController* player = levelManager->Player()) {
        // The microphone is initialised before voice control is switched on, so movement does not
        // change to an input that has yet to be set up.
        if (player->Movement()->microphoneInput) player->Movement()->microphoneInput->Init();
        player->Movement()->ToggleControlMode(true);
    }
    levelManager->InitializeMap(SC_TypeLevel::VOICE);
    if (Pelican::GameManager* gm = Pelican::GameManager::Instance())
        gm->MINIGAME_CURRENT_MODE = LaunchMode::VOICE;
    LogModeStart(engine::AddSaturated(PlatformLevelManager::GetLevel(SC_TypeLevel::VOICE), 1), "voice");
    ResetSkinIngame();
}

void UIChooseControl::OnClickBtnStore() {
    Pelican::GameManager* gm = Pelican::GameManager::Instance();
    if (gm) gm->SetCurrentSubModePlaying(gm->RunningMinigameName() + "_store");
    Pelican::SoundManager::PlayClick();
    if (levelManager && levelManager->UiShopSkinRef()) levelManager->UiShopSkinRef()->Show(true, true);
}

void UIChooseControl::OnClickBtnLiveOps() {
    Pelican::SoundManager::PlayClick();
    if (levelManager && levelManager->GetPopupLiveOps()) levelManager->GetPopupLiveOps()->Toggle(true);
}

void UIChooseControl::OnClickBtnHome() {
    Pelican::GameManager* gm = Pelican::GameManager::Instance();
    if (Pelican::SoundManager* sound = Pelican::SoundManager::Instance()) sound->StopFxSound2();
    // The placement text is formed before LoadHome starts the move away from this game, and is
    // used for the advert afterwards.
    std::string placement = ScreenAds::Placement("it_home_{0}");
    if (gm) gm->LoadHome();
    Pelican::SoundManager::PlayClick();
    ScreenAds::Interstitial(placement);
}

// Shows the tap hint once: the flag is cleared on the first showing, even when no hint object is
// set, so later showings return early.
void UIChooseControl::CheckTutHand() {
    Pelican::GameManager* gm = Pelican::GameManager::Instance();
    if (!gm || !gm->IsFirstOpenChickenScream) return;
    if (objTutTap) objTutTap->SetActive(true);
    gm->IsFirstOpenChickenScream = false;
}

void UIChooseControl::ToggleObjWarning(bool isOn) {
    if (objWarning) objWarning->SetActive(isOn);
}

}  // namespace Quillo::Minigame::HoriEndless
