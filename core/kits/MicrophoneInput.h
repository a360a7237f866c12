#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class AudioSource;
namespace device {
class AudioClipData;
}
}  // namespace engine

// The player's loudness for voice-controlled minigames: records the first microphone into a looping clip
// and answers the magnitude of the newest sample. A device without a microphone answers 0.
class MicrophoneInput : public engine::Component {
public:
    engine::Ref<engine::AudioSource> audioSource;
    std::string microphoneName;
    std::vector<float> singleSampleData = std::vector<float>(1);
    int sampleWindow = 10;
    std::vector<float> sampleWindowData;

    void Init();
    float GetCurrentMicVolume();
    void NeverSleep();
    void SettingSleep();
    // The recording clip (null when there is none).
    const std::shared_ptr<engine::device::AudioClipData>& clip() const { return clip_; }

    void OnDestroy() override;

private:
    std::shared_ptr<engine::device::AudioClipData> clip_;
};
