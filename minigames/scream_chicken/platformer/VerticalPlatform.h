#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Object.h"
#include "engine/tween/SequenceHandle.h"
#include "minigames/scream_chicken/platformer/MapPlatforms.h"

namespace engine {
class Transform;
}

namespace Quillo::Minigame::HoriEndless {

class CollideEvent;
class TriggerEvent;

// A lift: once the chicken first enters its zone it rises (or sinks) to its target, stays there, comes back
// and stays again, without end; a chicken landing on top rides along.
class VerticalPlatform : public SC_Platform {
public:
    engine::Ref<CollideEvent> collideEvent;
    engine::Ref<TriggerEvent> triggerEvent;
    engine::Transform* target = nullptr;
    float stationaryTime = 1.5f;
    float timeTravel = 2.5f;
    float ySurface = 0.0f;
    engine::Vector3 defaultPos;
    bool isStarted = false;

    void Start() override;
    void OnDestroy() override;

private:
    void StartLoop();
    engine::Transform* Body() const;
    engine::SequenceHandle sequence_;
};

}  // namespace Quillo::Minigame::HoriEndless
