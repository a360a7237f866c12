#pragma once

#include "engine/camera/VirtualCamera.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {

class Camera;

// Sits on the real camera's object and makes the camera follow the live virtual camera of the highest
// priority, in the late update. When that one changes the camera blends from where it was to the new
// pose (position, rotation and lens) in defaultBlend seconds with an ease in and out; zero cuts.
// noiseOffset is added to the position after blending (camera shake).
class CameraBrain : public Component {
public:
    float defaultBlend = 0.5f;
    bool ignoreTimeScale = false;
    Vector3 noiseOffset;

    VirtualCamera* ActiveVirtualCamera() const { return active_.get(); }
    bool IsBlending() const { return blendLeft_ > 0.0f; }
    // Picks the live camera and poses the real camera now (also what each late update does).
    void ManualUpdate(float dt);

    void LateUpdate() override;

private:
    VirtualCamera* Choose() const;

    Ref<VirtualCamera> active_;
    Vector3 fromPosition_;
    Quaternion fromRotation_;
    CameraLens fromLens_;
    float blendLeft_ = 0.0f;
    float blendTotal_ = 0.0f;
};

}  // namespace engine
