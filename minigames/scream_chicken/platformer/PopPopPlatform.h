#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/tween/SequenceHandle.h"

namespace engine {
class AudioSource;
class Transform;
}  // namespace engine

namespace Quillo::Minigame::HoriEndless {

// A platform that shrinks and grows without end (its middle scales along x) with a pop each way, heard
// when the chicken is near; its two end caps follow the ends.
class PopPopPlatform : public engine::Component {
public:
    engine::Transform* centerScale = nullptr;
    engine::Transform* rightPos = nullptr;
    engine::Transform* leftPos = nullptr;
    engine::Transform* leftHead = nullptr;
    engine::Transform* rightHead = nullptr;
    float bigScale = 1.0f;
    float smallScale = 0.5f;
    float bigWaitTime = 1.5f;
    float smallWaitTime = 1.0f;
    float scaleDuration = 0.5f;
    float soundThreshholdDistance = 7.5f;
    std::string popBigSound;
    std::string popSmallSound;
    engine::Ref<engine::AudioSource> audioSource;

    void Start() override;
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    void Pop(const std::string& clip);
    engine::SequenceHandle sequence_;
};

}  // namespace Quillo::Minigame::HoriEndless
