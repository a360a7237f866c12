#include "engine/ui/GraphicRaycaster.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasUpdateSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

struct Context {
    bool raycasting = false;
    Camera* camera = nullptr;
    int rank = 0;
    int order = 0;
};

struct Walk {
    Vector2 point;
    int depth = 0;
    std::vector<std::pair<RaycastResult, int>> hits;  // result, rank

    void Visit(SceneObject* o, Context ctx) {
        if (!o->activeSelf()) return;
        if (auto* c = o->GetComponent<Canvas>()) {
            if (!c->enabled()) return;
            ctx.order = c->effectiveSortingOrder();
        }
        if (auto* gr = o->GetComponent<GraphicRaycaster>()) ctx.raycasting = gr->enabled();
        for (auto& comp : o->components()) {
            auto* g = dynamic_cast<Graphic*>(comp.get());
            if (!g || !g->IsAlive() || !g->enabled()) continue;
            int d = depth++;
            if (!ctx.raycasting || !g->raycastTarget || g->canvasRenderer().cull) continue;
            if (!g->Raycast(point, ctx.camera)) continue;
            RaycastResult r;
            r.gameObject = o;
            r.graphic = g;
            r.eventCamera = ctx.camera;
            r.sortingOrder = ctx.order;
            r.depth = d;
            r.screenPosition = point;
            RectTransform::ScreenPointToWorldPointInRectangle(g->rectTransform(), point, ctx.camera, r.worldPosition);
            hits.emplace_back(std::move(r), ctx.rank);
        }
        for (auto& ch : o->children())
            if (ch->IsAlive()) Visit(ch.get(), ctx);
    }
};

// Sibling-index path from the scene root, scene index first, for hierarchy order.
std::vector<int> HierarchyKey(Engine& engine, const SceneObject* o) {
    std::vector<int> key;
    for (const SceneObject* p = o; p; p = p->parentObject()) key.push_back(p->transform()->GetSiblingIndex());
    auto scenes = engine.scenes().AllScenes();
    int sceneIndex = 0;
    for (size_t i = 0; i < scenes.size(); ++i)
        if (scenes[i] == o->scene()) sceneIndex = static_cast<int>(i);
    key.push_back(sceneIndex);
    std::reverse(key.begin(), key.end());
    return key;
}

}  // namespace

void GraphicRaycaster::RaycastAll(Engine& engine, Vector2 screenPoint, std::vector<RaycastResult>& results) {
    results.clear();
    auto* sys = engine.FindSystem<CanvasUpdateSystem>();
    if (!sys) return;
    std::vector<std::pair<std::vector<int>, Canvas*>> roots;
    for (Canvas* c : sys->canvases())
        if (c->isRootCanvas() && c->gameObject()->activeInHierarchy())
            roots.emplace_back(HierarchyKey(engine, c->gameObject()), c);
    std::sort(roots.begin(), roots.end(), [](auto& a, auto& b) { return a.first < b.first; });

    Walk walk;
    walk.point = screenPoint;
    for (auto& [key, canvas] : roots) {
        Context ctx;
        ctx.camera = canvas->eventCamera();
        ctx.rank = canvas->renderMode() == RenderMode::ScreenSpaceOverlay || !ctx.camera ? 0 : 1;
        walk.Visit(canvas->gameObject(), ctx);
    }
    std::stable_sort(walk.hits.begin(), walk.hits.end(), [](const auto& a, const auto& b) {
        if (a.second != b.second) return a.second < b.second;
        if (a.first.sortingOrder != b.first.sortingOrder) return a.first.sortingOrder > b.first.sortingOrder;
        return a.first.depth > b.first.depth;
    });
    results.reserve(walk.hits.size());
    for (auto& h : walk.hits) results.push_back(std::move(h.first));
}

}  // namespace engine
