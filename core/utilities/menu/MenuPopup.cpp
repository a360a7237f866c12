/*
 * Takes a click on the start button through the microphone permission check to the start of the
 * game. With the permission already held, StartGame runs at once; otherwise a request is sent, and
 * its callbacks either start the game or show the warning and report the denial.
 */
#include "core/utilities/menu/MenuPopup.h"

#include "core/sound/SoundManager.h"
#include "core/utilities/Helper.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/device/Permissions.h"
#include "engine/scene/SceneObject.h"
#include "engine/sdk/PlatformServices.h"
#include "engine/ui/Button.h"

void MenuPopup::Start() {
    if (startButton) {
        // Earlier listeners are dropped first, so one click does not run the handler twice if
        // Start is called again.
        startButton->onClick.RemoveAllListeners();
        startButton->onClick.AddListener([this] { OnStartButtonClicked(); });
    }
    ShowWarning(false);
}

void MenuPopup::OnDestroy() {
    // The click listener captures this and must not outlive the popup.
    if (startButton) startButton->onClick.RemoveAllListeners();
}

void MenuPopup::OnStartButtonClicked() {
    if (!isNotSoundBtn)
        if (Pelican::SoundManager* sound = Pelican::SoundManager::Instance()) sound->PlaySoundButton();
    CheckAndRequestPermission();
}

void MenuPopup::ShowWarning(bool shown) {
    if (textWarningNoMic) textWarningNoMic->SetActive(shown);
}

void MenuPopup::Denied() {
    // The warning is up before the callback runs; the callback is optional.
    ShowWarning(true);
    if (permissionDeniedAction) permissionDeniedAction();
}

void MenuPopup::CheckAndRequestPermission() {
    auto& permissions = engine().System<engine::PlatformServices>().permissions();
    const char* mic = engine::device::Permissions::kRecordAudio;
    if (permissions.HasPermission(mic)) {
        StartGame();
        return;
    }
    // The system dialog takes the screen: the return from it must not show an app-open ad.
    Pelican::Utilities::Helper::IsPausePermission = true;
    // The answer may come after the popup is gone, so the callbacks hold a reference they can test
    // instead of a bare this.
    engine::Ref<MenuPopup> self(this);
    engine::device::Permissions::Callbacks callbacks;
    callbacks.granted = [self](const std::string&) {
        if (!self) return;
        // Clears the warning that an earlier denial may have left.
        self->ShowWarning(false);
        self->StartGame();
    };
    callbacks.denied = [self](const std::string&) {
        engine::Log::Warning("Quyền Micro bị từ chối tại Menu!");
        if (self) self->Denied();
    };
    callbacks.deniedForGood = [self](const std::string&) {
        engine::Log::Error("Quyền Micro bị từ chối vĩnh viễn!");
        if (self) self->Denied();
    };
    permissions.Request(mic, std::move(callbacks));
}

void MenuPopup::StartGame() {
    // Subscribers run while the popup is still up; it is hidden after they return.
    startAction.Invoke();
    Hide();
}

void MenuPopup::Hide() {
    Show(false, true);
}
