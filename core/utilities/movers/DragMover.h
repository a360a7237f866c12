#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Camera;
class SceneObject;
}  // namespace engine

// Shared base of the drag movers: the primary pointer (mouse button 0, which the first touch drives)
// moves pointMove while a drag the subclass accepted lasts. With isStopMove set nothing is processed at all.
class DragMover : public engine::Component {
public:
    engine::Ref<engine::SceneObject> pointMove;
    bool isCanMove = false;
    bool isStopMove = false;
    float deltaX = 0.0f;
    float deltaY = 0.0f;

    // Freezes or releases the mover.
    void SetStopMove(bool value);
    void Update() override;

protected:
    // Whether a press at this world point starts a drag.
    virtual bool AcceptsPress(engine::Vector3 world) = 0;
    // The new position for a pointer at this world point (the grab offset already taken off).
    virtual engine::Vector3 Follow(engine::Vector3 target, engine::Vector3 current) = 0;
    virtual engine::Camera* ViewCamera();
    static bool PressOverUI();
    engine::Vector3 PointerWorld(engine::Camera* cam, float depthOf) const;
};
