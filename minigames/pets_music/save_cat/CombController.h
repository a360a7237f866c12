#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {
class Camera;
class Collider2D;
class Rigidbody2D;
class SceneObject;
}  // namespace engine

namespace Minigame::SaveTheCat {

// The shield: grabbed where its handle is, it follows the pointer inside the screen and tilts towards the
// side of the cat it is on. The first grab starts the level.
class CombController : public engine::Component {
public:
    engine::Ref<engine::SceneObject> catTransform;
    engine::Ref<engine::Collider2D> touchCollider;
    engine::Ref<engine::Collider2D> physicsCollider;
    engine::Ref<engine::Camera> mainCamera;
    float moveSpeed = 20.0f;
    float rotationSpeed = 15.0f;
    float centerThreshold = 0.5f;
    engine::Vector3 targetPosition;
    bool isDropped = false;
    bool isDragging = false;
    bool hasStartedLevel = false;
    engine::Vector3 dragOffset;
    float minX = 0, maxX = 0, minY = 0, maxY = 0;
    float paddingLeft = -0.5f;
    float paddingRight = -0.5f;
    float paddingTop = 0.0f;
    float paddingBottom = 0.0f;

    void CalculateScreenBounds();
    void DropComb();

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    engine::Ref<engine::Rigidbody2D> rb_;
    float angle_ = 0.0f;
};

}  // namespace Minigame::SaveTheCat
