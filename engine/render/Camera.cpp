/*
 * Maps points between world, viewport and screen space, and chooses which cameras count and in
 * what order. Screen conversions pass through viewport space: pixelRect ties the viewport to
 * pixels, HalfExtentsAt ties it to world units, and both directions use the same two scales.
 * Cameras enter the directory in OnEnable and leave it in OnDisable; main and allCameras search
 * that list and still test the active state of each entry.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/render/CameraDirectory.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace engine {

float Camera::aspect() const {
    if (aspectOverride_ > 0.0f) return aspectOverride_;
    Rect r = pixelRect();
    // A rect of zero height gives 1 instead of a division by zero.
    return r.height > 0.0f ? r.width / r.height : 1.0f;
}

Rect Camera::pixelRect() const {
    const Screen& s = engine().screen();
    float w = static_cast<float>(s.width), h = static_cast<float>(s.height);
    float x0 = Mathf::Clamp01(rect.x), y0 = Mathf::Clamp01(rect.y);
    // The edges are clamped, not the size, so a rect hanging off the screen is cut: x = -0.5 with
    // width 1 spans 0 to 0.5, half the screen.
    float x1 = Mathf::Clamp01(rect.x + rect.width), y1 = Mathf::Clamp01(rect.y + rect.height);
    return Rect(x0 * w, y0 * h, std::max(0.0f, x1 - x0) * w, std::max(0.0f, y1 - y0) * h);
}

int Camera::pixelWidth() const {
    return Mathf::RoundToInt(pixelRect().width);
}
int Camera::pixelHeight() const {
    return Mathf::RoundToInt(pixelRect().height);
}

bool Camera::DrawsLayer(int layer) const {
    // Shifting by a negative count or by 32 and more is undefined, so such layers are refused
    // first.
    if (layer < 0 || layer > 31) return false;
    return (static_cast<unsigned>(cullingMask) >> layer) & 1u;
}

void Camera::OnEnable() {
    engine().System<CameraDirectory>().Add(this);
}

void Camera::OnDisable() {
    if (auto* directory = engine().FindSystem<CameraDirectory>()) directory->Remove(this);
}

namespace {

// Where a scene stands in the drawing order: minigame scenes loaded later are drawn over earlier ones; the
// scene of objects kept across loads is below them all.
int ShownOrder(const Camera* c) {
    const Scene* scene = c->gameObject()->scene();
    return scene ? scene->handle() : -1;
}

}  // namespace

Camera* Camera::main(Engine& engine) {
    auto* directory = engine.FindSystem<CameraDirectory>();
    if (!directory) return nullptr;
    Camera* best = nullptr;
    for (Camera* c : directory->Cameras()) {
        if (!c->isActiveAndEnabled() || !c->gameObject()->CompareTag("MainCamera")) continue;
        // Strictly greater, so on a tie the camera that came on first stays.
        if (!best || ShownOrder(c) > ShownOrder(best)) best = c;
    }
    return best;
}

std::vector<Camera*> Camera::allCameras(Engine& engine) {
    std::vector<Camera*> out;
    if (auto* directory = engine.FindSystem<CameraDirectory>())
        for (Camera* c : directory->Cameras())
            if (c->isActiveAndEnabled()) out.push_back(c);
    // Equal depths draw in the order of the scenes, then of coming on.
    std::stable_sort(out.begin(), out.end(), [](Camera* a, Camera* b) {
        if (a->depth != b->depth) return a->depth < b->depth;
        return ShownOrder(a) < ShownOrder(b);
    });
    return out;
}

Vector2 Camera::HalfExtentsAt(float distance) const {
    // Orthographic views ignore distance. In perspective, 60 degrees at distance 10 gives 10 *
    // tan(30°), about 5.77; a negative distance gives negative extents.
    float halfH = orthographic ? orthographicSize : distance * std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad);
    return {halfH * aspect(), halfH};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    Vector2 half = HalfExtentsAt(viewport.z);
    // Viewport 0..1 becomes -1..1 around the centre, so x = 0.75 lands half way to the right edge.
    Vector3 local{(viewport.x * 2.0f - 1.0f) * half.x, (viewport.y * 2.0f - 1.0f) * half.y, viewport.z};
    const Transform* t = transform();
    return t->position() + t->rotation() * local;
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    const Transform* t = transform();
    Vector3 local = Quaternion::Inverse(t->rotation()) * (world - t->position());
    Vector2 half = HalfExtentsAt(local.z);
    // In the plane of a perspective camera the extents shrink to zero; the centre is answered
    // instead of dividing by them. Behind it they are negative, so x and y come out mirrored and
    // callers must look at the sign of z.
    if (std::fabs(half.x) < 1e-12f || std::fabs(half.y) < 1e-12f) return {0.5f, 0.5f, local.z};
    return {local.x / half.x * 0.5f + 0.5f, local.y / half.y * 0.5f + 0.5f, local.z};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const {
    Rect r = pixelRect();
    float vx = r.width > 0.0f ? (screen.x - r.x) / r.width : 0.0f;
    float vy = r.height > 0.0f ? (screen.y - r.y) / r.height : 0.0f;
    return {vx, vy, screen.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) const {
    Rect r = pixelRect();
    return {r.x + viewport.x * r.width, r.y + viewport.y * r.height, viewport.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Ray Camera::ViewportPointToRay(Vector3 viewport) const {
    Vector3 nearPoint = ViewportToWorldPoint({viewport.x, viewport.y, nearClipPlane});
    if (orthographic) return Ray(nearPoint, transform()->forward());
    // Perspective rays fan out from the camera's position, so the direction is zero if
    // nearClipPlane is zero.
    return Ray(nearPoint, nearPoint - transform()->position());
}

Ray Camera::ScreenPointToRay(Vector3 screen) const {
    return ViewportPointToRay(ScreenToViewportPoint(screen));
}

Rect Camera::WorldViewRect(float distance) const {
    Vector3 lo = ViewportToWorldPoint({0, 0, distance});
    Vector3 hi = ViewportToWorldPoint({1, 1, distance});
    // A turned camera can swap the corners; min and fabs keep the size from going negative.
    float x0 = std::min(lo.x, hi.x), y0 = std::min(lo.y, hi.y);
    return Rect(x0, y0, std::fabs(hi.x - lo.x), std::fabs(hi.y - lo.y));
}

}  // namespace engine
