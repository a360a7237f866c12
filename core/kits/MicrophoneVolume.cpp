/*
 * Records the first microphone into a looping clip and writes the size of its newest sample to
 * volumeLevel and the label every frame. Start does nothing without a device, which leaves clip_
 * null and makes Update and OnDestroy return at once.
 */
#include "core/kits/MicrophoneVolume.h"

#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/device/AudioClipData.h"
#include "engine/device/Microphone.h"
#include "engine/sdk/PlatformServices.h"
#include "engine/ui/Text.h"

void MicrophoneVolume::Start() {
    engine::device::Microphone& mic = engine().System<engine::PlatformServices>().microphone();
    std::vector<std::string> devices = mic.Devices();
    if (devices.empty()) return;
    microphoneName = devices.front();
    clip_ = mic.Start(microphoneName, true, 10, 44100);
    StartCoroutine(WaitForFirstSample());
}

engine::Routine MicrophoneVolume::WaitForFirstSample() {
    // Waits frame by frame until the recording has moved past its first sample, so the audio
    // source does not start ahead of it.
    while (engine().System<engine::PlatformServices>().microphone().GetPosition(microphoneName) <= 0)
        co_await engine::NextFrame();
    if (audioSource) audioSource->Play();
}

void MicrophoneVolume::Update() {
    if (!clip_) return;
    int position = engine().System<engine::PlatformServices>().microphone().GetPosition(microphoneName) - 1;
    if (position < 0) return;
    std::vector<float> sample(1);
    if (!clip_->GetData(sample, position)) return;
    volumeLevel = std::fabs(sample[0]);
    // Rounded to a whole number for display: a level of 0.01234 gives 123.4 and shows as 123.
    if (txtVol)
        txtVol->setText(std::to_string(static_cast<long long>(std::nearbyint(volumeLevel * 10000.0f))));
}

void MicrophoneVolume::OnDestroy() {
    if (!clip_ || microphoneName.empty()) return;
    engine::device::Microphone& mic = engine().System<engine::PlatformServices>().microphone();
    if (mic.IsRecording(microphoneName)) mic.End(microphoneName);
    clip_.reset();
}
