#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {

class SceneObject;

// The lens a virtual camera asks of the real camera.
struct CameraLens {
    float fieldOfView = 60.0f;
    float orthographicSize = 5.0f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
};

// A pose that the real camera (through its CameraBrain) takes while this is the live virtual camera with
// the highest priority: its own transform, or the follow target's position plus followOffset, turned
// toward the look-at target when there is one. Live means active and enabled; among equal priorities the
// one that went live last wins.
class VirtualCamera : public Component {
public:
    int Priority = 10;
    Ref<SceneObject> Follow;
    Ref<SceneObject> LookAt;
    Vector3 followOffset{0, 0, -10};
    CameraLens lens;

    // The pose it asks for now.
    Vector3 DesiredPosition() const;
    Quaternion DesiredRotation() const;
    // Moves its own transform to the pose (so that moves made by game code start from where it is).
    void SnapToTargets();
    uint64_t liveSince() const { return liveSince_; }

    void OnEnable() override;

private:
    uint64_t liveSince_ = 0;
};

}  // namespace engine
