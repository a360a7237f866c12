/*
 * Fits root canvases to the screen and answers questions about sorting and cameras by walking up
 * the parent chain. Enabling a canvas registers it with CanvasUpdateSystem, which calls UpdateRoot
 * on each pass; nested canvases return from that call early. UpdateRoot depends on its order: the
 * scaler sets the scale factor, the size is derived from it, and the pose follows.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/CanvasUpdateSystem.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Canvas::setRenderMode(RenderMode m) {
    renderMode_ = m;
    UpdateRoot();
}

bool Canvas::isRootCanvas() const {
    const Transform* p = transform()->parent();
    return !p || !p->gameObject()->GetComponentInParent<Canvas>();
}

Canvas* Canvas::rootCanvas() const {
    // Each canvas found further up replaces the last, so the outermost one wins; without any, the
    // canvas is its own root.
    Canvas* root = const_cast<Canvas*>(this);
    for (Transform* p = transform()->parent(); p; p = p->parent())
        if (auto* c = p->gameObject()->GetComponent<Canvas>()) root = c;
    return root;
}

int Canvas::effectiveSortingOrder() const {
    // The recursion stops at the nearest overriding canvas or at the root: a plain canvas below
    // one that overrides with 5 also gets 5.
    if (isRootCanvas() || overrideSorting) return sortingOrder;
    const Transform* p = transform()->parent();
    Canvas* parent = p->gameObject()->GetComponentInParent<Canvas>();
    return parent ? parent->effectiveSortingOrder() : sortingOrder;
}

Camera* Canvas::eventCamera() const {
    // Mode and camera come from the root, so a nested canvas's own renderMode_ and worldCamera
    // have no effect here.
    const Canvas* root = rootCanvas();
    switch (root->renderMode_) {
        case RenderMode::ScreenSpaceOverlay:
            return nullptr;
        case RenderMode::ScreenSpaceCamera:
            return root->worldCamera.get();
        case RenderMode::WorldSpace:
        default:
            return root->worldCamera ? root->worldCamera.get() : Camera::main(engine());
    }
}

RectTransform* Canvas::rectTransform() const {
    return RectTransform::Require(gameObject());
}

void Canvas::UpdateRoot() {
    if (!gameObject() || !isRootCanvas()) return;
    // Must precede the read of scaleFactor_ below. World-space canvases get their factor refreshed
    // too, but keep their own size and pose.
    if (auto* scaler = GetComponent<CanvasScaler>(); scaler && scaler->enabled()) scaler->Apply();
    if (renderMode_ == RenderMode::WorldSpace) return;
    RectTransform* rt = rectTransform();
    Screen& s = engine().screen();
    float f = scaleFactor_;
    // A 1080 by 1920 screen with factor 1.5 gives 720 by 1280 units, which the scale of 1.5 turns
    // back into pixels. setScaleFactor rejects values of 0 or less, so the division holds.
    Vector2 size{static_cast<float>(s.width) / f, static_cast<float>(s.height) / f};
    // This and the later writes happen only on a difference, so a pass with nothing changed leaves
    // the rectangle and pose alone.
    if (rt->anchorMin() != Vector2::zero() || rt->anchorMax() != Vector2::zero())
        rt->setAnchors(Vector2::zero(), Vector2::zero());
    if (rt->pivot() != Vector2(0.5f, 0.5f)) rt->setPivot({0.5f, 0.5f});
    if (rt->sizeDelta() != size) rt->setSizeDelta(size);

    Transform* t = transform();
    // Camera mode without a camera falls through to the overlay placement.
    Camera* cam = renderMode_ == RenderMode::ScreenSpaceCamera ? worldCamera.get() : nullptr;
    Vector3 pos;
    Quaternion rot = Quaternion::identity();
    float scale = f;
    if (cam) {
        Transform* ct = cam->transform();
        pos = ct->position() + ct->forward() * planeDistance;
        rot = ct->rotation();
        Vector2 half = cam->HalfExtentsAt(planeDistance);
        // Fits the canvas height to the view height at planeDistance: a half extent of 5 over 1280
        // units gives 10 / 1280. The same scale serves all axes.
        scale = size.y > 0 ? half.y * 2.0f / size.y : 1.0f;
    } else {
        // The pivot is central, so placing it at mid-screen puts the lower-left corner at the
        // world origin.
        pos = {static_cast<float>(s.width) * 0.5f, static_cast<float>(s.height) * 0.5f, 0.0f};
    }
    if (t->position() != pos) t->setPosition(pos);
    if (!(t->rotation() == rot)) t->setRotation(rot);
    if (t->localScale() != Vector3(scale, scale, scale)) t->setLocalScale({scale, scale, scale});
    rt->Sync();
}

void Canvas::ForceUpdateCanvases(Engine& engine) {
    if (auto* sys = engine.FindSystem<CanvasUpdateSystem>()) sys->PerformUpdate(engine);
}

void Canvas::Awake() {
    EventSystem::Install(engine());
    RectTransform::Require(gameObject());
    UpdateRoot();
}

void Canvas::OnEnable() {
    CanvasUpdateSystem::Of(engine()).Register(this);
    UpdateRoot();
}

void Canvas::OnDisable() {
    // The system may be absent here, and then there is no registration to remove.
    if (auto* sys = engine().FindSystem<CanvasUpdateSystem>()) sys->Unregister(this);
}

}  // namespace engine
