/*
 * Turns screen points into brush strokes on the z = 0 plane. PressOrMove remembers each finger's
 * last world point and offers the segment from there to every PaintableSprite. Update feeds it the
 * mouse or first touch when followInput is set.
 */
#include "engine/paint/PaintPointer.h"

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/paint/PaintableSprite.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"

namespace engine {

void PaintPointer::PressOrMove(int fingerId, Vector2 screen, float pressure) {
    lastChanged_ = false;
    if (!isActiveAndEnabled()) return;
    Camera* cam = eventCamera ? eventCamera.get() : Camera::main(engine());
    if (!cam) return;
    // The painted plane is z = 0.
    float distance = -cam->transform()->position().z;
    // A camera at z = -10 gives distance 10; one on or beyond the plane falls back to 10.
    Vector3 world = cam->ScreenToWorldPoint({screen.x, screen.y, distance > 0 ? distance : 10.0f});
    world.z = 0;
    auto it = fingers_.find(fingerId);
    // A first press starts and ends at the same point.
    Vector3 from = it == fingers_.end() ? world : it->second;
    fingers_[fingerId] = world;
    PaintBrush scaled = brush;
    scaled.size = brush.size * std::max(0.0f, pressure);
    for (PaintableSprite* ps : engine().FindObjectsOfType<PaintableSprite>())
        if (ps->PaintWorldLine(from, world, scaled)) lastChanged_ = true;
}

void PaintPointer::Release(int fingerId) {
    fingers_.erase(fingerId);
}

void PaintPointer::Update() {
    if (!followInput) return;
    Input& in = Input::Of(engine());
    if (in.GetMouseButton(0)) {
        PressOrMove(kInputFinger, in.mousePosition().xy());
    } else if (in.touchCount() > 0) {
        PressOrMove(kInputFinger, in.GetTouch(0).position);
    } else {
        // Forgetting the point keeps the next press from joining onto this stroke.
        Release(kInputFinger);
    }
}

}  // namespace engine
