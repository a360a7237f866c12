/*
 * Turns a live recording into a loudness value: Init picks the first device and starts a looping
 * clip, and GetCurrentMicVolume reads one sample of that clip per call. With an empty
 * microphoneName or a null clip_ the volume reads 0. Sleep is held off once Init finds a device,
 * until SettingSleep, which OnDestroy runs before it drops the clip.
 */
#include "core/kits/MicrophoneInput.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/device/AudioClipData.h"
#include "engine/device/DeviceServices.h"
#include "engine/device/Microphone.h"
#include "engine/device/Permissions.h"
#include "engine/sdk/PlatformServices.h"

namespace {
engine::PlatformServices& Platform(engine::Engine& e) {
    return e.System<engine::PlatformServices>();
}
}  // namespace

void MicrophoneInput::Init() {
    // A negative window is taken as 0, since the cast to size_t would turn it into a huge length.
    sampleWindowData.assign(static_cast<size_t>(sampleWindow > 0 ? sampleWindow : 0), 0.0f);
    engine::device::Microphone& mic = Platform(engine()).microphone();
    std::vector<std::string> devices = mic.Devices();
    if (devices.empty()) {
        engine::Log::Warning("MicrophoneInput: Không tìm thấy thiết bị Microphone!");
        return;
    }
    NeverSleep();
    microphoneName = devices.front();
    clip_ = mic.Start(microphoneName, true, 5, 44100);
}

float MicrophoneInput::GetCurrentMicVolume() {
    if (microphoneName.empty() || !clip_) return 0.0f;
    // The position is where recording has got to, so the newest sample sits one before it. At
    // position 0 the result is -1 and the call answers 0 instead of reading before the clip.
    int position = Platform(engine()).microphone().GetPosition(microphoneName) - 1;
    if (position < 0) return 0.0f;
    if (singleSampleData.size() != 1) singleSampleData.assign(1, 0.0f);
    if (!clip_->GetData(singleSampleData, position)) return 0.0f;
    return std::fabs(singleSampleData[0]);
}

void MicrophoneInput::NeverSleep() {
    Platform(engine()).device().SetSleepTimeout(engine::device::SleepTimeout::NeverSleep);
}

void MicrophoneInput::SettingSleep() {
    engine::PlatformServices& platform = Platform(engine());
    platform.device().SetSleepTimeout(engine::device::SleepTimeout::SystemSetting);
    if (platform.permissions().HasPermission(engine::device::Permissions::kRecordAudio) &&
        !microphoneName.empty())
        platform.microphone().End(microphoneName);
}

void MicrophoneInput::OnDestroy() {
    SettingSleep();
    // A recording this component started ends with it, also one started before the permission was
    // granted (a replay that goes straight to a voice mode), so no minigame left by any way out keeps
    // the microphone on.
    if (clip_ && !microphoneName.empty()) {
        engine::device::Microphone& mic = Platform(engine()).microphone();
        // SettingSleep may already have ended the recording, so End runs only if one is still
        // going.
        if (mic.IsRecording(microphoneName)) mic.End(microphoneName);
    }
    clip_.reset();
}
