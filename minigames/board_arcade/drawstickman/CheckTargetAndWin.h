#pragma once

#include <functional>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

namespace DrawStickMan::SamoLD {

// The goal zone: a target brought into it wins the level.
class CheckTargetAndWin : public engine::Component {
public:
    std::function<engine::SceneObject*(engine::Transform* parent)> succesSpawn;
    engine::Ref<engine::SceneObject> spawned;

    void OnTriggerEnter2D(engine::Collider2D* other) override;
};

// A hazard: the hand, or what it holds, touching it loses the level.
class LosingArena : public engine::Component {
public:
    std::function<engine::SceneObject*(engine::Transform* parent)> failSpawn;
    engine::Ref<engine::SceneObject> spawned;

    void OnTriggerEnter2D(engine::Collider2D* other) override;
};

}  // namespace DrawStickMan::SamoLD
