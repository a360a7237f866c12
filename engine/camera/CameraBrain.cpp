/*
 * Poses the real camera from the chosen virtual camera. Each pass picks a camera, starts or
 * advances a blend, then writes position, rotation and lens. The pose captured at a switch stays
 * the blend's fixed start, while the target pose is read anew on each pass.
 */
#include "engine/camera/CameraBrain.h"

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"

namespace engine {

VirtualCamera* CameraBrain::Choose() const {
    VirtualCamera* best = nullptr;
    for (VirtualCamera* v : engine().FindObjectsOfType<VirtualCamera>()) {
        if (!v->isActiveAndEnabled()) continue;
        if (!best || v->Priority > best->Priority ||
            (v->Priority == best->Priority && v->liveSince() > best->liveSince()))
            best = v;
    }
    return best;
}

void CameraBrain::LateUpdate() {
    const Time& t = engine().time();
    ManualUpdate(ignoreTimeScale ? t.unscaledDeltaTime : t.deltaTime);
}

void CameraBrain::ManualUpdate(float dt) {
    Camera* cam = GetComponent<Camera>();
    VirtualCamera* next = Choose();
    Transform* me = transform();
    // A switch in mid-blend captures the partly blended pose, so the new blend goes on without a
    // jump. The noise is taken off because it is added again at the end.
    if (next != active_.get()) {
        // Blend from the camera as it is now.
        fromPosition_ = me->position() - noiseOffset;
        fromRotation_ = me->rotation();
        if (cam) fromLens_ = {cam->fieldOfView, cam->orthographicSize, cam->nearClipPlane, cam->farClipPlane};
        bool first = !active_;
        active_ = next;
        // The first camera, or one found after a pass with none, cuts. The switching pass does not
        // use up dt, so a blend begins exactly at the captured pose.
        blendTotal_ = blendLeft_ = first ? 0.0f : defaultBlend;
    } else if (blendLeft_ > 0.0f) {
        blendLeft_ = std::max(0.0f, blendLeft_ - dt);
    }
    if (!next) return;
    Vector3 pos = next->DesiredPosition();
    Quaternion rot = next->DesiredRotation();
    CameraLens lens = next->lens;
    if (blendLeft_ > 0.0f && blendTotal_ > 0.0f) {
        // With blendTotal_ 0.5 and blendLeft_ 0.375, a quarter of the time has passed and k is
        // about 0.156.
        float k = Mathf::SmoothStep(0.0f, 1.0f, 1.0f - blendLeft_ / blendTotal_);
        pos = Vector3::LerpUnclamped(fromPosition_, pos, k);
        rot = Quaternion::Slerp(fromRotation_, rot, k);
        lens.fieldOfView = Mathf::LerpUnclamped(fromLens_.fieldOfView, lens.fieldOfView, k);
        // The clip planes are not blended: they take the new camera's values at once.
        lens.orthographicSize = Mathf::LerpUnclamped(fromLens_.orthographicSize, lens.orthographicSize, k);
    }
    me->setPosition(pos + noiseOffset);
    me->setRotation(rot);
    if (cam) {
        cam->fieldOfView = lens.fieldOfView;
        cam->orthographicSize = lens.orthographicSize;
        cam->nearClipPlane = lens.nearClipPlane;
        cam->farClipPlane = lens.farClipPlane;
    }
}

}  // namespace engine
