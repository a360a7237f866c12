/*
 * Works out the pose a virtual camera asks for from its targets or its own transform, and stamps
 * when it was enabled.
 */
#include "engine/camera/VirtualCamera.h"

#include "engine/scene/SceneObject.h"

namespace engine {

namespace {
uint64_t g_liveCounter = 0;
}

void VirtualCamera::OnEnable() {
    // Counting up before storing gives each enabling a larger stamp than the last, which lets
    // CameraBrain break priority ties.
    liveSince_ = ++g_liveCounter;
}

Vector3 VirtualCamera::DesiredPosition() const {
    if (Follow) return Follow->transform()->position() + followOffset;
    return transform()->position();
}

Quaternion VirtualCamera::DesiredRotation() const {
    if (LookAt) {
        Vector3 d = LookAt->transform()->position() - DesiredPosition();
        // With the target closer than about 0.0001 units there is no usable direction, so its own
        // rotation is kept.
        if (d.sqrMagnitude() > 1e-8f) return Quaternion::LookRotation(d);
    }
    return transform()->rotation();
}

void VirtualCamera::SnapToTargets() {
    transform()->setPosition(DesiredPosition());
    transform()->setRotation(DesiredRotation());
}

}  // namespace engine
