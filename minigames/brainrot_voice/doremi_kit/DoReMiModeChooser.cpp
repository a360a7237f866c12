/*
 * Leads the three mode buttons to the runner's start hooks. Tap-hold closes the screen and starts
 * directly. Both voice modes set isModeKaraoke first and then go through PermissionStep, which
 * reaches StartSinging once the microphone is allowed. Karaoke has a rewarded video in front of
 * that while it is locked.
 */
#include "minigames/brainrot_voice/doremi_kit/DoReMiModeChooser.h"

#include <string>

#include "core/sound/SoundManager.h"
#include "core/utilities/Helper.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/device/Permissions.h"
#include "engine/scene/SceneObject.h"
#include "engine/sdk/PlatformServices.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "services/ads/PelicanAdManager.h"

namespace TobiRK::Minigame::DoReMi {

namespace {
void Click() {
    if (Pelican::SoundManager* sound = Pelican::SoundManager::Instance()) sound->PlaySoundButton();
}
}  // namespace

void DoReMiModeChooser::Start() {
    // A second call would add each listener again, and one tap would then act twice.
    if (bound_) return;
    bound_ = true;
    if (BtnVoice) BtnVoice->onClick.AddListener([this] { OnClickBtnVoice(); });
    if (BtnTapTap) BtnTapTap->onClick.AddListener([this] { OnClickBtnTapTap(); });
    if (BtnKaraoke) BtnKaraoke->onClick.AddListener([this] { OnClickBtnKaraoke(); });
}

void DoReMiModeChooser::Init() {
    isVideoKaraoke = engine().prefs().GetInt("VideoKaraoke", 0) == 0;
    if (objVideo) objVideo->SetActive(isVideoKaraoke);
    if (objWarning) objWarning->SetActive(false);
}

void DoReMiModeChooser::OnClickBtnTapTap() {
    Click();
    Show(false, false);
    StartTapHold();
}

void DoReMiModeChooser::OnClickBtnVoice() {
    isModeKaraoke = false;
    PermissionStep();
}

void DoReMiModeChooser::OnClickBtnKaraoke() {
    if (!isVideoKaraoke) {
        isModeKaraoke = true;
        PermissionStep();
        return;
    }
    engine::Ref<DoReMiModeChooser> self(this);
    Pelican::PelicanAdManager::ShowAdsReward(
        [self] {
            if (!self) return;
            // The unlock is stored before the microphone is asked for, so refusing the microphone
            // does not cost the player the video already watched.
            self->engine().prefs().SetInt("VideoKaraoke", 1);
            self->isVideoKaraoke = false;
            if (self->objVideo) self->objVideo->SetActive(false);
            self->isModeKaraoke = true;
            self->PermissionStep();
        },
        "video_kara_doremi", true);
}

void DoReMiModeChooser::PermissionStep() {
    auto& permissions = engine().System<engine::PlatformServices>().permissions();
    const char* mic = engine::device::Permissions::kRecordAudio;
    if (permissions.HasPermission(mic)) {
        InitializeMicroPhone();
        return;
    }
    Pelican::Utilities::Helper::IsPausePermission = true;
    engine::Ref<DoReMiModeChooser> self(this);
    engine::device::Permissions::Callbacks callbacks;
    callbacks.granted = [self](const std::string&) {
        if (self) self->StartCoroutine(self->AfterGrant());
    };
    // Both kinds of refusal share this handler. The chooser stays open under the warning, so
    // tap-hold can still be picked or the voice tried again.
    auto denied = [self](const std::string&) {
        engine::Log::Warning("DoReMi: the microphone permission was refused");
        if (self && self->objWarning) self->objWarning->SetActive(true);
    };
    callbacks.denied = denied;
    callbacks.deniedForGood = denied;
    permissions.Request(mic, std::move(callbacks));
    Click();
}

engine::Routine DoReMiModeChooser::AfterGrant() {
    // The run starts on the frame after the grant instead of inside the permission callback.
    co_await engine::NextFrame();
    InitializeMicroPhone();
}

void DoReMiModeChooser::InitializeMicroPhone() {
    Show(false, false);
    StartSinging();
}

}  // namespace TobiRK::Minigame::DoReMi
