#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/tween/SequenceHandle.h"

namespace Quillo::Minigame::HoriEndless {

class ObjectTrap;

// A fish that leaps out of the water and falls back without end, head first each way; its trap bites a
// chicken it meets, and it splashes where it crosses the surface.
class PiranhaMovement : public engine::Component {
public:
    float heightJump = 8.25f;
    float jumpTime = 2.0f;
    float soundDistanceThreshhold = 2.0f;
    std::string fxSplashSmall;
    engine::Ref<ObjectTrap> objectTrap;
    bool isSplash = false;
    engine::Vector3 defaultPos;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::SequenceHandle sequence_;
};

}  // namespace Quillo::Minigame::HoriEndless
