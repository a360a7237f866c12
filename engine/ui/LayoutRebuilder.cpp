/*
 * Rebuilds a rectangle tree by running Calculate and then Control for one axis at a time, or finds
 * the root of the affected layout and queues it with CanvasUpdateSystem. Both recursive passes
 * skip inactive objects and stop descending where an object takes no part in layout.
 */
#include "engine/ui/LayoutRebuilder.h"

#include <vector>

#include "engine/core/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasUpdateSystem.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/detail/UiTypeCache.h"

namespace engine {

namespace {

template <typename T>
std::vector<T*> Enabled(const SceneObject* o) {
    std::vector<T*> out;
    for (auto& c : o->components())
        if (c->IsAlive() && c->enabled())
            if (auto* t = ComponentCast<T>(c.get())) out.push_back(t);
    return out;
}

// Whether an object has an enabled component of a UI kind (answered from the kind cached on each component).
bool HasEnabled(const SceneObject* o, uint8_t kind) {
    for (auto& c : o->components())
        if (c->IsAlive() && (UiTypeCache::KindOf(c.get()) & kind) && c->enabled()) return true;
    return false;
}

bool HasLayoutGroup(const SceneObject* o) {
    return HasEnabled(o, UiTypeCache::kLayoutGroup);
}

// Recurses before calling the object's own elements, so a parent can total sizes its children have
// already worked out.
void Calculate(RectTransform* rect, int axis) {
    SceneObject* o = rect->gameObject();
    if (!o->activeInHierarchy()) return;
    auto elements = Enabled<ILayoutElement>(o);
    if (elements.empty() && !HasLayoutGroup(o)) return;
    for (auto& child : o->children())
        if (child->IsAlive())
            if (auto* crt = child->GetComponent<RectTransform>()) Calculate(crt, axis);
    for (ILayoutElement* e : elements) {
        if (axis == 0)
            e->CalculateLayoutInputHorizontal();
        else
            e->CalculateLayoutInputVertical();
    }
}

// Works top down: a child is controlled only after its parent has set the space it gets.
void Control(RectTransform* rect, int axis) {
    SceneObject* o = rect->gameObject();
    if (!o->activeInHierarchy()) return;
    auto controllers = Enabled<ILayoutController>(o);
    if (controllers.empty()) return;
    // Self-sizing first, then the layout of the children.
    for (int pass = 0; pass < 2; ++pass)
        for (ILayoutController* c : controllers) {
            // Pass 0 takes only the size fitters and pass 1 the rest, so a group on the same
            // object places its children in the already fitted rectangle.
            bool self = dynamic_cast<ContentSizeFitter*>(c) != nullptr;
            if (self != (pass == 0)) continue;
            if (axis == 0)
                c->SetLayoutHorizontal();
            else
                c->SetLayoutVertical();
        }
    for (auto& child : o->children())
        if (child->IsAlive())
            if (auto* crt = child->GetComponent<RectTransform>()) Control(crt, axis);
}

}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* rect) {
    if (!rect || !rect->IsAlive()) return;
    CanvasUpdateSystem* sys = rect->engine().FindSystem<CanvasUpdateSystem>();
    bool was = sys ? sys->BeginRebuild() : false;
    // The horizontal axis is both calculated and applied before the vertical one starts, so
    // heights can depend on final widths.
    for (int axis = 0; axis < 2; ++axis) {
        Calculate(rect, axis);
        Control(rect, axis);
    }
    // Hands back the state BeginRebuild returned; the two calls must stay paired around the
    // passes.
    if (sys) sys->EndRebuild(was);
}

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform* rect) {
    if (!rect || !rect->IsAlive()) return;
    // Most rectangles sit under no layout and control none: they are told apart before the system is
    // looked up.
    RectTransform* root = rect;
    // Climbs only through an unbroken chain of enabled groups: with groups on A and B in A > B >
    // C, C leads to A, but without one on B the climb stops at C.
    while (RectTransform* parent = root->parentRectTransform()) {
        if (!HasLayoutGroup(parent->gameObject())) break;
        root = parent;
    }
    if (root == rect && !HasEnabled(rect->gameObject(), UiTypeCache::kLayoutController)) return;
    CanvasUpdateSystem* sys = rect->engine().FindSystem<CanvasUpdateSystem>();
    // A request made during a rebuild is dropped, not postponed, so changes made by the layout
    // itself do not queue another.
    if (!sys || sys->rebuilding()) return;
    sys->QueueLayoutRoot(root);
}

}  // namespace engine
