/*
 * Declares the hand and the drag state it carries between frames; Update sets the mode flags
 * during a drag and clears them on release.
 */
#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class Rigidbody2D;
}

namespace DrawStickMan::SamoLD {

class RopeBack;

// The hand at the end of the stretchy arm: dragged with the finger, pulled back on release.
class HandController : public engine::Component {
public:
    static constexpr const char* kTag = "Hand";
    static constexpr const char* kLayer = "Hand";

    engine::Ref<engine::Rigidbody2D> rb;
    engine::Ref<RopeBack> ropeBack;
    // The movement step in progress; while it is active, MoveHand ignores new targets.
    engine::TweenHandle moveTween;
    engine::Vector3 targetPosition;
    engine::Vector3 lastMousePosition;
    // Distance in world units below which the hand goes to the pointer itself instead of keeping
    // an offset.
    float fastMoveThreshold = 10.0f;
    // Pointer minus hand at the start of far mode, valid while isFar is set.
    float deltaX = 0.0f;
    float deltaY = 0.0f;
    bool isFar = false;
    bool isNear = false;

    bool IsDragging() const { return isDragging; }

    void Start() override;
    void Update() override;

    void MoveHand(engine::Vector3 target, float duration);
    void RotateTowardsDirection(engine::Vector3 direction);
    bool IsPointerOverUI() const;

private:
    engine::Vector3 PointerWorld() const;
    bool isDragging = false;
};

}  // namespace DrawStickMan::SamoLD
