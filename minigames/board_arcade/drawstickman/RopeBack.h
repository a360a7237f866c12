#pragma once

#include "engine/core/Math.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class Rigidbody2D;
class RopePiece;
class SceneObject;
}  // namespace engine

namespace DrawStickMan::SamoLD {

// Pulls the hand back along the rope, corner by corner, to 2 units from the shoulder.
class RopeBack : public engine::Component {
public:
    engine::Ref<engine::SceneObject> fixedPos;
    float retractSpeed = 10.0f;
    float stopDistance = 2.0f;
    engine::Ref<engine::Rigidbody2D> frontEndRigidbody;

    void Start() override;

    engine::Routine RetractRopeSequence();
    engine::Routine MoveFrontEndTo(engine::Vector3 targetPosition);
    void StopDragging();
    // Stops the retraction (a new drag began).
    void StopRetracting();
    engine::RopePiece* StartPiece() const;
    bool IsRetracting() const { return static_cast<bool>(retract_); }

private:
    engine::RoutineHandle retract_;
    engine::TweenHandle move_;
};

}  // namespace DrawStickMan::SamoLD
