/*
 * Supplies random points, a pointer-over-UI test, conversions between angles and directions on the
 * XZ plane, and small vector and rotation helpers. The random helpers, including the header's
 * templates, draw through Rng(), so they share one generator while an engine is running.
 */
#include "core/PelicanExtensions.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"

using engine::Vector2;
using engine::Vector3;

// Without a current engine, the draws come from a static generator that lives on between calls, so
// its sequence continues instead of restarting.
engine::Random& PelicanExtensions::Rng() {
    static engine::Random fallback;
    engine::Engine* e = engine::Engine::Current();
    return e ? e->random() : fallback;
}

Vector3 PelicanExtensions::RandomPoint(const engine::Bounds& box) {
    auto& r = Rng();
    return {r.Range(box.center.x - box.extents.x, box.center.x + box.extents.x),
            r.Range(box.center.y - box.extents.y, box.center.y + box.extents.y),
            r.Range(box.center.z - box.extents.z, box.center.z + box.extents.z)};
}

bool PelicanExtensions::IsPointerOverUIObject() {
    engine::EventSystem* events = engine::EventSystem::current();
    if (!events) return false;
    if (events->IsPointerOverGameObject()) return true;
    engine::Engine* e = engine::Engine::Current();
    auto& input = engine::Input::Of(*e);
    return input.touchCount() > 0 && events->IsPointerOverGameObject(input.GetTouch(0).fingerId);
}

// Angle 0 points along +x and 90 along +z; the result has length 1 and y is 0.
Vector3 PelicanExtensions::GetVectorFromAngle(float angleDegrees) {
    float rad = angleDegrees * engine::Mathf::Deg2Rad;
    return {std::cos(rad), 0.0f, std::sin(rad)};
}

// Reverses GetVectorFromAngle. atan2 gives negative angles for negative z, so (0, 0, -1) yields
// -90 and becomes 270. A vector of almost no length counts as zero and gives 0.
float PelicanExtensions::GetAngleFromVector(Vector3 v) {
    float m = v.magnitude();
    Vector3 n = m > 1e-5f ? v / m : Vector3{};
    float deg = std::atan2(n.z, n.x) * engine::Mathf::Rad2Deg;
    if (deg < 0) deg += 360.0f;
    return deg;
}

Vector3 PelicanExtensions::Set(Vector3 v, std::optional<float> x, std::optional<float> y,
                               std::optional<float> z) {
    return {x.value_or(v.x), y.value_or(v.y), z.value_or(v.z)};
}

Vector2 PelicanExtensions::Set(Vector2 v, std::optional<float> x, std::optional<float> y) {
    return {x.value_or(v.x), y.value_or(v.y)};
}

// A quaternion and its negative are the same rotation, hence the absolute value. Equal unit
// rotations give about 0, and rotations 90 degrees apart give about 0.29.
bool PelicanExtensions::Approximately(const engine::Quaternion& a, const engine::Quaternion& b, float range) {
    return 1.0f - std::fabs(engine::Quaternion::Dot(a, b)) < range;
}
