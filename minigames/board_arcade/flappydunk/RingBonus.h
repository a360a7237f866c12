#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class SceneObject;
}

namespace FlappyDunk::SamoLD {

class ObjectPool;

// A fever ring and a score ring side by side: one pass takes the whole pair.
class RingBonus : public engine::Component {
public:
    static constexpr float kMaxTurn = 45.0f;

    engine::Ref<engine::SceneObject> ringFever;
    engine::Ref<engine::SceneObject> ringScore;
    engine::Ref<ObjectPool> objectPool;

    void Update() override;
    void OnDisable() override;
};

}  // namespace FlappyDunk::SamoLD
