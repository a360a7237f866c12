/*
 * Turns a press on the mode screen into a call to SlicewellManager. Shake goes straight to
 * ChooseShake. Voice reaches ChooseVoice at once if the microphone is already allowed, and
 * otherwise asks first: a grant goes on after a short wait, and a refusal leaves the screen open
 * with its warning.
 */
#include "minigames/challenge/radishchef/UIChooseMode.h"

#include "core/sound/SoundManager.h"
#include "core/utilities/Helper.h"
#include "engine/core/Engine.h"
#include "engine/device/Permissions.h"
#include "engine/scene/SceneObject.h"
#include "engine/sdk/PlatformServices.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "minigames/challenge/radishchef/SlicewellManager.h"

namespace Challenge::Slicewell {

void UIChooseMode::Start() {
    // Keeps a repeated Start from adding the listeners again, which would make one press choose
    // twice.
    if (!bound_) {
        bound_ = true;
        engine::Ref<UIChooseMode> self = this;
        if (buttonShake)
            buttonShake->onClick.AddListener([self] {
                if (self) self->OnClickShake();
            });
        if (buttonVoice)
            buttonVoice->onClick.AddListener([self] {
                if (self) self->OnClickVoice();
            });
    }
    ShowWarning(false);
}

// Also clears the back button, whose listener comes from SlicewellManager::AfterSetUp and not from
// this class.
void UIChooseMode::OnDestroy() {
    for (auto* button : {buttonShake.get(), buttonVoice.get(), buttonBack.get()})
        if (button) button->onClick.RemoveAllListeners();
}

void UIChooseMode::ShowWarning(bool shown) {
    if (textWarningNoMic) textWarningNoMic->gameObject()->SetActive(shown);
}

void UIChooseMode::OnClickShake() {
    if (SlicewellManager* manager = SlicewellManager::Instance) manager->ChooseShake();
    Pelican::SoundManager::PlayClick();
}

void UIChooseMode::OnClickVoice() {
    Pelican::SoundManager::PlayClick();
    auto& permissions = engine().System<engine::PlatformServices>().permissions();
    const char* mic = engine::device::Permissions::kRecordAudio;
    if (permissions.HasPermission(mic)) {
        StartVoice();
        return;
    }
    // The system dialog takes the screen: its return must not show an app-open ad.
    Pelican::Utilities::Helper::IsPausePermission = true;
    // The answer may come after this screen is gone, so the callbacks hold a Ref and test it
    // first.
    engine::Ref<UIChooseMode> self = this;
    engine::device::Permissions::Callbacks callbacks;
    callbacks.granted = [self](const std::string&) {
        if (!self) return;
        self->ShowWarning(false);
        self->StartCoroutine(self->StartVoiceAfterDialog());
    };
    auto refused = [self](const std::string&) {
        if (self) self->ShowWarning(true);
    };
    // Both kinds of refusal end the same way, and the player can still choose shake or press voice
    // again.
    callbacks.denied = refused;
    callbacks.deniedForGood = refused;
    permissions.Request(mic, std::move(callbacks));
}

engine::Routine UIChooseMode::StartVoiceAfterDialog() {
    // The dialog hands the focus back first.
    engine::WaitRealtime settle(0.4f);
    co_await settle;
    StartVoice();
}

void UIChooseMode::StartVoice() {
    if (SlicewellManager* manager = SlicewellManager::Instance) manager->ChooseVoice();
}

}  // namespace Challenge::Slicewell
