#pragma once

#include "engine/scene/Component.h"

namespace engine {
class SceneObject;
}

namespace Challenge::StrikingTiger {

// One row of the shaft: two walls around a gap, an optional piece inside the gap, and the checkpoint the
// character flies through.
class Obstacle : public engine::Component {
public:
    static constexpr float kLeftMin = -4.5f;
    static constexpr float kLeftMax = -1.6f;

    engine::Ref<engine::SceneObject> objObstcle1;
    engine::Ref<engine::SceneObject> objObstcle2;
    engine::Ref<engine::SceneObject> objObstcle3;  // optional
    engine::Ref<engine::SceneObject> objCheckPoint;
    float distanceSafe = 6.0f;

    // A new gap: the walls and the piece at random places, the checkpoint back.
    void Setup();
};

}  // namespace Challenge::StrikingTiger
