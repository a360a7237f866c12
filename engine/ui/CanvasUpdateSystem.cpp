/*
 * Runs the UI pass of each frame over the registered canvases and layout controllers.
 * PerformUpdate first sizes the root canvases, then rebuilds queued layouts, then writes
 * placements down each tree, because layouts need the root size and placements need the layout
 * results. The lists hold Ref entries, and those whose object is gone are dropped along the way.
 */
#include "engine/ui/CanvasUpdateSystem.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutController.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/detail/UiTypeCache.h"

namespace engine {

namespace {
template <typename T>
void Compact(std::vector<Ref<T>>& list) {
    list.erase(std::remove_if(list.begin(), list.end(), [](const Ref<T>& r) { return !r; }), list.end());
}

// Writes placements below an active object whose rectangle is known: all of them when `all`, else only
// under rectangles marked as changed. An object without a RectTransform gives its children an empty
// parent rectangle.
void SyncBelow(SceneObject* o, const Rect& rect, bool all);

void SyncObject(SceneObject* o, const Rect& parentRect, bool all) {
    // Leaves before the marks are cleared, so an inactive subtree keeps them for when it is active
    // again.
    if (!o->activeSelf()) return;
    RectTransform* rt = UiTypeCache::RectOf(o);
    if (!rt) {
        // There are no marks to consult on such an object, so its children are always visited.
        SyncBelow(o, Rect(), all);
        return;
    }
    // Skips the whole subtree, which relies on anyStale also reporting marks set on descendants.
    if (!all && !rt->anyStale()) return;
    // A changed rectangle moves everything under it, so all stays true for the entire subtree.
    // With only childrenStale set, the object itself is left alone and its children are rewritten.
    all = all || rt->selfStale();
    bool below = all || rt->childrenStale();
    if (all) rt->SyncIn(parentRect);
    // The marks have been read into all and below by now; clearing them sooner would lose the
    // change.
    rt->ClearStaleMarks();
    SyncBelow(o, rt->RectIn(parentRect), below);
}

void SyncBelow(SceneObject* o, const Rect& rect, bool all) {
    for (auto& c : o->children())
        if (c->IsAlive()) SyncObject(c.get(), rect, all);
}

void SyncTree(Canvas* root) {
    SceneObject* o = root->gameObject();
    if (!o->activeInHierarchy()) return;
    RectTransform* rt = UiTypeCache::RectOf(o);
    if (!rt) {
        SyncBelow(o, Rect(), false);
        return;
    }
    // The root has no parent rectangle handed down, so it syncs by itself on every pass, and the
    // marks decide only about its descendants.
    rt->Sync();
    if (!rt->anyStale()) return;
    bool below = rt->selfStale() || rt->childrenStale();
    rt->ClearStaleMarks();
    SyncBelow(o, rt->rect(), below);
}
}  // namespace

CanvasUpdateSystem& CanvasUpdateSystem::Of(Engine& engine) {
    return engine.System<CanvasUpdateSystem>();
}

void CanvasUpdateSystem::Register(Canvas* canvas) {
    // Registering twice keeps one entry, so a canvas is not updated twice in a pass.
    for (auto& c : canvases_)
        if (c == canvas) return;
    canvases_.emplace_back(canvas);
}

void CanvasUpdateSystem::Unregister(Canvas* canvas) {
    canvases_.erase(std::remove_if(canvases_.begin(), canvases_.end(),
                                   [&](const Ref<Canvas>& r) { return !r || r.get() == canvas; }),
                    canvases_.end());
}

void CanvasUpdateSystem::Register(LayoutController* controller) {
    for (auto& c : controllers_)
        if (c == controller) return;
    controllers_.emplace_back(controller);
}

void CanvasUpdateSystem::Unregister(LayoutController* controller) {
    controllers_.erase(
        std::remove_if(controllers_.begin(), controllers_.end(),
                       [&](const Ref<LayoutController>& r) { return !r || r.get() == controller; }),
        controllers_.end());
}

std::vector<Canvas*> CanvasUpdateSystem::canvases() const {
    std::vector<Canvas*> out;
    for (auto& c : canvases_)
        if (c && c->isActiveAndEnabled()) out.push_back(c.get());
    return out;
}

// A root queued several times before the pass is rebuilt once.
void CanvasUpdateSystem::QueueLayoutRoot(RectTransform* root) {
    for (auto& r : dirtyRoots_)
        if (r == root) return;
    dirtyRoots_.emplace_back(root);
}

void CanvasUpdateSystem::RebuildLayouts() {
    Compact(controllers_);
    // Layouts whose inputs changed since they last ran.
    auto controllers = controllers_;
    // Walks a copy, so controllers that register or unregister during these calls cannot
    // invalidate the loop. It runs before the queue is taken, so roots queued by SetDirty are
    // still handled in this pass.
    for (auto& c : controllers) {
        if (!c || !c->isActiveAndEnabled()) continue;
        if (c->Signature() != c->lastSignature) c->SetDirty();
    }
    // Changes made by a rebuild queue nothing; a layout they affect outside the rebuilt tree sees a changed
    // signature next frame.
    auto roots = std::move(dirtyRoots_);
    // A moved-from vector has no guaranteed content, so it is emptied explicitly before new roots
    // can arrive.
    dirtyRoots_.clear();
    for (auto& r : roots) {
        // Roots that are gone or inactive leave the queue without a rebuild.
        if (!r || !r->gameObject()->activeInHierarchy()) continue;
        // A root inside another queued root is rebuilt by it.
        bool nested = false;
        // With a panel and a list inside it both queued, only the panel is rebuilt. An inactive
        // outer root cannot suppress an active inner one, since the inner one would be inactive as
        // well.
        for (auto& other : roots)
            if (other && other.get() != r.get() && r->transform()->IsChildOf(other->transform()))
                nested = true;
        if (nested) continue;
        LayoutRebuilder::ForceRebuildLayoutImmediate(r.get());
        ++rebuildCount_;
    }
    if (!roots.empty())
        for (auto& c : controllers)
            if (c && c->isActiveAndEnabled()) c->lastSignature = c->Signature();
}

void CanvasUpdateSystem::PerformUpdate(Engine&) {
    Compact(canvases_);
    auto list = canvases_;
    // Nested canvases are called too and return at once. The list is a copy, as updates may enable
    // or disable canvases.
    for (auto& c : list)
        if (c && c->isActiveAndEnabled()) c->UpdateRoot();
    RebuildLayouts();
    // State is tested again because a rebuild may have disabled or destroyed a canvas. Only roots
    // are synced, as the descent covers canvases nested below them.
    for (auto& c : list)
        if (c && c->isActiveAndEnabled() && c->isRootCanvas()) SyncTree(c.get());
}

void CanvasUpdateSystem::LateUpdate(Engine& engine, float, float) {
    PerformUpdate(engine);
}

}  // namespace engine
