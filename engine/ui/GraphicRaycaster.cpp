/*
 * Walks the object tree under the root canvases and collects the graphics that a screen point
 * hits. RaycastAll sets camera, ray and rank for a root canvas, then Visit recurses from it,
 * handing pose, rectangle and Context down by value so that a mask or group affects its own
 * subtree and not its siblings. Hits gather in one list across the canvases, with a depth counter
 * that keeps running, and are sorted once at the end.
 */
#include "engine/ui/GraphicRaycaster.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasUpdateSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ICanvasRaycastFilter.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDrawOrder.h"
#include "engine/ui/detail/UiTypeCache.h"

namespace engine {

namespace {

// World pose of an object, carried down the walk so that each object costs O(1).
struct Pose {
    Vector3 position;
    Quaternion rotation = Quaternion::identity();
    Vector3 scale{1, 1, 1};

    // Composes parent and local pose in the order scale, rotate, translate. With no rotation, a
    // parent at x 10 with scale 2 puts a child of local x 5 at 10 + 2 * 5 = 20.
    Pose Child(const Transform* t) const {
        Pose p;
        p.position = position + rotation * Vector3::Scale(scale, t->localPosition());
        p.rotation = rotation * t->localRotation();
        p.scale = Vector3::Scale(scale, t->localScale());
        return p;
    }
};

// State inherited from the objects above. Visit takes it by value, so its changes reach the
// children and are gone when it returns.
struct Context {
    // Set by the nearest raycaster on the object or above it, and false until one is met.
    bool raycasting = false;
    bool blocks = true;    // canvas groups above let rays hit
    bool clipped = false;  // a mask above refuses the point
    int order = 0;
    Pose pose;
    Rect rect;  // this object's rectangle (for its children: the parent rectangle)
};

// A near-zero divisor gives a huge finite value with the sign of a, so a flattened scale puts no
// infinity or NaN into the plane test.
float SafeDiv(float a, float b) {
    return std::fabs(b) < 1e-12f ? (a >= 0 ? 1e30f : -1e30f) : a / b;
}

struct Walk {
    Vector2 point;
    Ray ray;
    Camera* camera = nullptr;
    int rank = 0;
    int depth = 0;
    std::vector<std::pair<RaycastResult, int>> hits;  // result, rank

    // Where the ray meets the object's plane, in its local space.
    bool LocalPoint(const Pose& pose, Vector2& local, Vector3& world) const {
        // Undoes the pose in reverse order: translation, rotation, then scale.
        Quaternion inv = Quaternion::Inverse(pose.rotation);
        Vector3 o = inv * (ray.origin - pose.position);
        Vector3 d = inv * ray.direction;
        o = {SafeDiv(o.x, pose.scale.x), SafeDiv(o.y, pose.scale.y), SafeDiv(o.z, pose.scale.z)};
        d = {SafeDiv(d.x, pose.scale.x), SafeDiv(d.y, pose.scale.y), SafeDiv(d.z, pose.scale.z)};
        // The ray runs parallel to the plane, so there is no single meeting point.
        if (std::fabs(d.z) < 1e-9f) return false;
        // The direction is scaled like the origin and not normalised again, so t also holds along
        // the world ray. With scale 2, origin {30, 0, -10} and direction +z, o is {15, 0, -5}, d.z
        // is 0.5 and t is 10, which gives local x 15 and world {30, 0, 0}.
        float t = -o.z / d.z;
        // With a camera, a plane behind the ray's origin does not count.
        if (camera && t < 0) return false;
        local = {o.x + d.x * t, o.y + d.y * t};
        world = ray.GetPoint(0) + (ray.direction * t);
        return true;
    }

    // Reads the components first and tests the graphics afterwards, because a mask, group or
    // raycaster may stand after the graphic in the component list. An inactive object ends the
    // walk for its whole subtree.
    void Visit(SceneObject* o, Context ctx, const Pose& pose, const Rect& parentRect) {
        if (!o->activeSelf()) return;
        Canvas* canvas = nullptr;
        RectTransform* rt = nullptr;
        Graphic* graphics[4];
        int graphicCount = 0;
        bool groupIgnoresParents = false, groupBlocks = true, hasGroup = false;
        for (auto& comp : o->components()) {
            Component* c = comp.get();
            if (!c->IsAlive()) continue;
            uint8_t kind = UiTypeCache::KindOf(c);
            if (kind == 0) continue;
            if (kind & UiTypeCache::kGraphic) {
                auto* g = static_cast<Graphic*>(c);
                if (g->enabled() && graphicCount < 4) graphics[graphicCount++] = g;
                continue;
            }
            if (kind & UiTypeCache::kRectTransform) {
                rt = static_cast<RectTransform*>(c);
                continue;
            }
            if (kind & UiTypeCache::kCanvas) {
                canvas = static_cast<Canvas*>(c);
                continue;
            }
            if (kind & UiTypeCache::kRaycaster) {
                // The object's own raycaster replaces the inherited state even when disabled, so a
                // disabled one turns hits off from here down until another raycaster is met.
                ctx.raycasting = c->enabled();
                continue;
            }
            // Stands below the canvas and raycaster cases because those act on their disabled
            // state themselves.
            if (!c->enabled()) continue;
            if (kind & UiTypeCache::kCanvasGroup) {
                auto* group = static_cast<CanvasGroup*>(c);
                hasGroup = true;
                groupBlocks = groupBlocks && group->blocksRaycasts;
                groupIgnoresParents = groupIgnoresParents || group->ignoreParentGroups;
            }
            // The filter interface is not derived from Component, so a static_cast cannot reach
            // it. After one refusal the remaining filters are not asked.
            if (kind & UiTypeCache::kRaycastFilter)
                if (auto* f = dynamic_cast<ICanvasRaycastFilter*>(c))
                    if (!ctx.clipped && !f->IsRaycastLocationValid(point, camera)) ctx.clipped = true;
        }
        if (canvas) {
            if (!canvas->enabled()) return;
            ctx.order = canvas->effectiveSortingOrder();
        }
        // A group that ignores its parents drops the inherited answer: under a parent that does
        // not block, it can still let rays hit its own subtree.
        if (hasGroup) ctx.blocks = groupIgnoresParents ? groupBlocks : (ctx.blocks && groupBlocks);

        Rect rect;
        if (rt) {
            rt->SyncIn(parentRect);
            rect = rt->RectIn(parentRect);
        }
        Pose here = pose;
        bool usable = ctx.raycasting && ctx.blocks && !ctx.clipped;
        Vector2 local;
        Vector3 world;
        bool onPlane = false;
        for (int i = 0; i < graphicCount; ++i) {
            Graphic* g = graphics[i];
            // Counted before the tests, so a graphic that cannot be hit still takes its number and
            // depth follows hierarchy order.
            int d = depth++;
            if (!usable || !g->raycastTarget || g->canvasRenderer().cull || !rt) continue;
            // Graphics of one object share a plane, so the point is computed once, and a miss
            // rules out the rest too.
            if (!onPlane && !LocalPoint(here, local, world)) break;
            onPlane = true;
            if (local.x < rect.xMin() || local.x > rect.xMax() || local.y < rect.yMin() ||
                local.y > rect.yMax())
                continue;
            RaycastResult r;
            r.gameObject = o;
            r.graphic = g;
            r.eventCamera = camera;
            r.sortingOrder = ctx.order;
            r.depth = d;
            r.screenPosition = point;
            r.worldPosition = world;
            hits.emplace_back(std::move(r), rank);
        }
        // Children come after the object's own graphics and so get higher depths.
        for (auto& ch : o->children())
            if (ch->IsAlive()) Visit(ch.get(), ctx, here.Child(ch->transform()), rect);
    }
};

}  // namespace

// One Walk serves the root canvases in turn: camera, rank and ray are replaced, while depth and
// hits carry on.
void GraphicRaycaster::RaycastAll(Engine& engine, Vector2 screenPoint, std::vector<RaycastResult>& results) {
    results.clear();
    Walk walk;
    walk.point = screenPoint;
    for (Canvas* canvas : UiDrawOrder::RootCanvases(engine)) {
        walk.camera = canvas->eventCamera();
        walk.rank = UiDrawOrder::RankOf(*canvas);
        // Overlay canvases lie in the screen plane: cast straight along +z from in front of everything.
        walk.ray = walk.camera ? walk.camera->ScreenPointToRay({screenPoint.x, screenPoint.y, 0})
                               : Ray({screenPoint.x, screenPoint.y, -100000.0f}, Vector3::forward());
        // The walk starts at the canvas, so the pose of anything above it has to come from the
        // world transform.
        Transform* t = canvas->transform();
        Pose pose{t->position(), t->rotation(), t->lossyScale()};
        canvas->rectTransform()->SyncWithAncestors();
        walk.Visit(canvas->gameObject(), Context{}, pose, canvas->rectTransform()->parentRect());
    }
    // Stable, so hits that compare equal keep the order in which they were found.
    std::stable_sort(walk.hits.begin(), walk.hits.end(), [](const auto& a, const auto& b) {
        return UiDrawOrder::HitsBefore({a.second, a.first.sortingOrder, a.first.depth},
                                       {b.second, b.first.sortingOrder, b.first.depth});
    });
    results.reserve(walk.hits.size());
    for (auto& h : walk.hits) results.push_back(std::move(h.first));
}

}  // namespace engine
