/*
 * Builds the sorted list of draw items for each camera. Build drops renderers the camera cannot
 * show, collects items from the rest, stamps them with their source and sorting data and sorts
 * them by a composite key; BuildFrame does this per camera and adds the screen data. Items are
 * moved from the renderer's list into the key record and then into the result.
 */
#include "engine/render/RenderQueue.h"

#include <algorithm>
#include <tuple>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SortingLayer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace engine {

namespace {

// Keys compare field by field, ascending. A member with order 50 in a group of order 1 still draws
// before an ungrouped renderer of order 2 on the same layer, as its own order counts only inside
// the group.
struct Keyed {
    // Outer key: the group's (or the renderer's own) layer, order and distance; then the group identity so
    // a group's members stay together; then the member's own key inside the group.
    int layer, order;
    // Negated so that farther comes first: distance 10 gives -10, which sorts before -5.
    float negDistance;
    int group;
    int innerLayer, innerOrder;
    float innerNegDistance;
    // Rises per item, so equal keys keep the order in which renderers were found and their items
    // collected.
    size_t sequence;
    DrawItem item;
    auto key() const {
        return std::tie(layer, order, negDistance, group, innerLayer, innerOrder, innerNegDistance, sequence);
    }
};

// The nearest enabled group wins, beginning with the renderer's own object; a disabled one is
// passed over and the search goes on upwards.
SortingGroup* GroupOf(const Renderer* r) {
    for (SceneObject* o = r->gameObject(); o; o = o->parentObject())
        if (SortingGroup* g = o->GetComponent<SortingGroup>())
            if (g->enabled()) return g;
    return nullptr;
}

bool InView(const Camera& camera, const Bounds& b, float distance) {
    if (distance < camera.nearClipPlane - b.extents.z || distance > camera.farClipPlane + b.extents.z)
        return false;
    const Transform* t = camera.transform();
    if (camera.orthographic && t->rotation() == Quaternion::identity()) {
        Rect view = camera.WorldViewRect(distance);
        Vector3 lo = b.min(), hi = b.max();
        // Touching edges count as visible; degenerate bounds are points.
        return hi.x >= view.xMin() && lo.x <= view.xMax() && hi.y >= view.yMin() && lo.y <= view.yMax();
    }
    // Turned or perspective cameras: test the bounds' centre against a slightly widened viewport.
    Vector3 v = camera.WorldToViewportPoint(b.center);
    // The clamp keeps the argument above zero for a centre at or behind the camera.
    Vector2 half = camera.HalfExtentsAt(std::max(v.z, 1e-3f));
    // The length of the extents serves as a radius: 1 against a half width of 5 gives a margin of
    // 0.1, so x from -0.1 to 1.1 passes.
    float mx = half.x > 0 ? b.extents.magnitude() / (2 * half.x) : 0,
          my = half.y > 0 ? b.extents.magnitude() / (2 * half.y) : 0;
    return v.x >= -mx && v.x <= 1 + mx && v.y >= -my && v.y <= 1 + my;
}

}  // namespace

std::vector<DrawItem> RenderQueue::Build(Engine& engine, const Camera& camera) {
    std::vector<Keyed> keyed;
    const Transform* ct = camera.transform();
    Vector3 camPos = ct->position(), camFwd = ct->forward();
    size_t sequence = 0;
    for (Renderer* r : engine.FindObjectsOfType<Renderer>()) {
        if (!r->enabled() || !r->HasContent()) continue;
        if (!camera.DrawsLayer(r->gameObject()->layer())) continue;
        Bounds b = r->bounds();
        float distance = Vector3::Dot(b.center - camPos, camFwd);
        if (!InView(camera, b, distance)) continue;
        std::vector<DrawItem> items;
        r->CollectDrawItems(items);
        int ownLayer = r->sortingLayerID();
        SortingGroup* g = GroupOf(r);
        for (DrawItem& item : items) {
            item.source = r;
            item.objectName = r->gameObject()->name();
            item.sortingLayer = ownLayer;
            item.sortingOrder = r->sortingOrder;
            item.distance = distance;
            Keyed k{ownLayer, r->sortingOrder, -distance, 0, 0, 0, 0.0f, sequence++, std::move(item)};
            // The group's layer, order and distance take the outer places and the renderer's own
            // move inward. The item itself keeps the renderer's own values.
            if (g) {
                float gd = Vector3::Dot(g->transform()->position() - camPos, camFwd);
                k.layer = SortingLayer::GetLayerValueFromName(g->sortingLayerName);
                k.order = g->sortingOrder;
                k.negDistance = -gd;
                k.group = g->GetInstanceID();
                k.innerLayer = ownLayer;
                k.innerOrder = r->sortingOrder;
                k.innerNegDistance = -distance;
            }
            keyed.push_back(std::move(k));
        }
    }
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const Keyed& a, const Keyed& b) { return a.key() < b.key(); });
    std::vector<DrawItem> out;
    out.reserve(keyed.size());
    for (Keyed& k : keyed) out.push_back(std::move(k.item));
    return out;
}

RenderFrame RenderQueue::BuildFrame(Engine& engine) {
    RenderFrame frame;
    const Screen& s = engine.screen();
    frame.screenWidth = s.width;
    frame.screenHeight = s.height;
    frame.safeArea = s.safeArea;
    for (Camera* c : Camera::allCameras(engine)) {
        CameraView view;
        view.camera = c;
        view.pixelRect = c->pixelRect();
        view.backgroundColor = c->backgroundColor;
        view.clearsColor =
            c->clearFlags == CameraClearFlags::SolidColor || c->clearFlags == CameraClearFlags::Skybox;
        view.items = Build(engine, *c);
        frame.cameras.push_back(std::move(view));
    }
    return frame;
}

}  // namespace engine
