#pragma once

#include <memory>
#include <string>

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class AudioSource;
class Text;
namespace device {
class AudioClipData;
}
}  // namespace engine

// Shows the raw microphone level as a number (times 10000).
class MicrophoneVolume : public engine::Component {
public:
    engine::Ref<engine::AudioSource> audioSource;
    std::string microphoneName;
    int sampleWindow = 1;
    float volumeLevel = 0.0f;
    engine::Ref<engine::Text> txtVol;

    void Start() override;
    void Update() override;
    // The recording ends with the component.
    void OnDestroy() override;

private:
    engine::Routine WaitForFirstSample();
    std::shared_ptr<engine::device::AudioClipData> clip_;
};
