#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Collider3D;
class SceneObject;
class Transform;
}  // namespace engine

// The map mover of the 3D runner: the road scrolls towards the ball along -z.
class MapMove3D : public engine::Component {
public:
    float speedMove = 6.0f;
    void UpdateInGame(float dt);
};

// The runner's camera: follows the ball at `distance` behind it along z, keeping its own x and y.
class CameraFollow3D : public engine::Component {
public:
    engine::Ref<engine::SceneObject> target;
    float distance = 10.0f;
    bool isFollow = true;
    void UpdateInGame(float dt);
};

// Destroys the obstacle holders that scroll past the ball (the parent of every "BoxCheckItem" collider
// entering its trigger).
class DestroyBox3D : public engine::Component {
public:
    void OnTriggerEnter(engine::Collider3D* other) override;
};
