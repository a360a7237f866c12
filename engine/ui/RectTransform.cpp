/*
 * Turns anchors, pivot, size and anchored position into a rectangle and a local position on the
 * object's Transform, and takes moves made on that Transform back in. The setters go through
 * ChangeShape, which syncs, stores the new shape, outdates the measured rectangles and syncs
 * again. A rectangle depends on the parent's rectangle but not on its position, so world and
 * screen queries first sync the whole chain of ancestors. Stale marks are passed up the tree to
 * lead an update to the branches that changed.
 */
#include "engine/ui/RectTransform.h"

#include <cmath>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/detail/UiTypeCache.h"

namespace engine {

namespace {
Vector2 Xy(Vector3 v) {
    return {v.x, v.y};
}
float Get(Vector2 v, int axis) {
    return axis == 0 ? v.x : v.y;
}
void Set(Vector2& v, int axis, float value) {
    (axis == 0 ? v.x : v.y) = value;
}
}  // namespace

RectTransform* RectTransform::Require(SceneObject* object) {
    if (!object) return nullptr;
    if (auto* rt = UiTypeCache::RectOf(object)) return rt;
    return object->AddComponent<RectTransform>();
}

// Looks at the direct parent only. A parent without a RectTransform ends the chain, even if one
// sits higher up.
RectTransform* RectTransform::parentRectTransform() const {
    const Transform* t = transform();
    Transform* p = t ? t->parent() : nullptr;
    return p ? UiTypeCache::RectOf(p->gameObject()) : nullptr;
}

Rect RectTransform::parentRect() const {
    RectTransform* p = parentRectTransform();
    return p ? p->rect() : Rect();
}

Rect RectTransform::rect() const {
    const uint64_t epoch = Object::treeEpoch();
    if (rectEpoch_ != epoch) {
        rect_ = RectIn(parentRect());
        rectEpoch_ = epoch;
    }
    return rect_;
}

// sizeDelta is added to the span between the anchors: a parent 200 wide, anchors 0 and 1 and a
// sizeDelta of -20 give 180, and pivot 0.5 puts the left edge at -90. With equal anchors sizeDelta
// is the size itself.
Rect RectTransform::RectIn(const Rect& pr) const {
    Vector2 size{pr.width * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x,
                 pr.height * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y};
    return Rect(-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y);
}

// The pivot picks a point between the anchors. With a parent starting at x -100, 200 wide, anchors
// 0 and 1 and pivot 0.25, the reference is -100 + 200 * 0.25 = -50.
Vector2 RectTransform::AnchorReference(const Rect& pr) const {
    Vector2 ref = anchorMin_ + Vector2::Scale(anchorMax_ - anchorMin_, pivot_);
    return {pr.x + pr.width * ref.x, pr.y + pr.height * ref.y};
}

void RectTransform::Sync() const {
    SyncIn(parentRect());
}

void RectTransform::SyncIn(const Rect& parentRect) const {
    Transform* t = const_cast<RectTransform*>(this)->transform();
    if (!t) return;
    Vector3 lp = t->localPosition();
    Vector2 ref = AnchorReference(parentRect);
    const Transform* par = t->parent();
    if (!synced_) {
        anchoredPosition_ = Xy(lp) - ref;  // adopt the object's current placement
        synced_ = true;
    } else if (par != appliedParent_) {
        anchoredPosition_ = Xy(lp) - ref;  // reparented: the Transform kept its pose
    } else if (Xy(lp) != appliedLocal_) {
        // The reference applied last time is subtracted, not the new one, so a parent resize isn't
        // mistaken for part of the move. Applied at 10 with reference 0, then tweened to 15 while
        // the reference became 5: anchoredPosition is 15 and the object lands at 20.
        anchoredPosition_ = Xy(lp) - appliedRef_;  // moved from outside
    }
    Vector2 want = ref + anchoredPosition_;
    if (want != Xy(lp)) t->setLocalPosition({want.x, want.y, lp.z});
    appliedLocal_ = want;
    appliedRef_ = ref;
    appliedParent_ = par;
}

// A world position is built from every local position above it, so the ancestors are synced too,
// topmost first.
void RectTransform::SyncWithAncestors() const {
    std::vector<const RectTransform*> chain;
    for (const RectTransform* r = this; r; r = r->parentRectTransform()) chain.push_back(r);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) (*it)->Sync();
}

Vector2 RectTransform::anchoredPosition() const {
    Sync();
    return anchoredPosition_;
}

Vector3 RectTransform::anchoredPosition3D() const {
    Vector2 a = anchoredPosition();
    return {a.x, a.y, transform()->localPosition().z};
}

// Distance of the lower left corner from the lower left anchor point: anchored position 10,
// sizeDelta 100 and pivot 0.5 give -40, and offsetMax gives 60.
Vector2 RectTransform::offsetMin() const {
    return anchoredPosition() - Vector2::Scale(sizeDelta_, pivot_);
}
Vector2 RectTransform::offsetMax() const {
    return anchoredPosition() + Vector2::Scale(sizeDelta_, Vector2::one() - pivot_);
}

void RectTransform::ChangeShape(Vector2 amin, Vector2 amax, Vector2 piv, Vector2 size, Vector2 anchored) {
    // The parent's rectangle does not depend on this one: measured once for both syncs.
    const Rect pr = parentRect();
    // Settles a first adoption, a new parent or an outside move under the old shape. Otherwise the
    // second sync would take one of those branches and overwrite the anchored position stored
    // below.
    SyncIn(pr);
    // Compared before the fields are overwritten. A pivot change shifts the rectangle but keeps
    // its size, so it outdates the children without asking for a parent layout.
    bool resized = size != sizeDelta_ || amin != anchorMin_ || amax != anchorMax_;
    bool reshaped = resized || piv != pivot_;
    if (reshaped) MarkChildrenStale();
    anchorMin_ = amin;
    anchorMax_ = amax;
    pivot_ = piv;
    sizeDelta_ = size;
    anchoredPosition_ = anchored;
    // This rectangle and every one measured inside it are measured again.
    if (reshaped) Object::NoteTreeChanged();
    SyncIn(pr);
    if (resized) MarkParentLayoutDirty();
}

void RectTransform::SetShape(Vector2 amin, Vector2 amax, Vector2 piv, Vector2 size, Vector2 anchored) {
    ChangeShape(amin, amax, piv, size, anchored);
}

void RectTransform::setAnchorMin(Vector2 v) {
    ChangeShape(v, anchorMax_, pivot_, sizeDelta_, anchoredPosition());
}
void RectTransform::setAnchorMax(Vector2 v) {
    ChangeShape(anchorMin_, v, pivot_, sizeDelta_, anchoredPosition());
}
void RectTransform::setAnchors(Vector2 min, Vector2 max) {
    ChangeShape(min, max, pivot_, sizeDelta_, anchoredPosition());
}
void RectTransform::setPivot(Vector2 v) {
    ChangeShape(anchorMin_, anchorMax_, v, sizeDelta_, anchoredPosition());
}
void RectTransform::setSizeDelta(Vector2 v) {
    ChangeShape(anchorMin_, anchorMax_, pivot_, v, anchoredPosition());
}
void RectTransform::setAnchoredPosition(Vector2 v) {
    ChangeShape(anchorMin_, anchorMax_, pivot_, sizeDelta_, v);
}
void RectTransform::setAnchoredPosition3D(Vector3 v) {
    setAnchoredPosition({v.x, v.y});
    // Read after the call above, which has just written x and y; older values would undo it.
    Vector3 lp = transform()->localPosition();
    transform()->setLocalPosition({lp.x, lp.y, v.z});
}

// Moves the lower left corner and leaves the upper right one. From anchored position 0, sizeDelta
// 100 and pivot 0.5, raising offsetMin from -50 to -30 gives sizeDelta 80 and position 10, so
// offsetMax stays 50.
void RectTransform::setOffsetMin(Vector2 v) {
    Vector2 offset = v - offsetMin();
    ChangeShape(anchorMin_, anchorMax_, pivot_, sizeDelta_ - offset,
                anchoredPosition() + Vector2::Scale(offset, Vector2::one() - pivot_));
}

void RectTransform::setOffsetMax(Vector2 v) {
    Vector2 offset = v - offsetMax();
    ChangeShape(anchorMin_, anchorMax_, pivot_, sizeDelta_ + offset,
                anchoredPosition() + Vector2::Scale(offset, pivot_));
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    int a = static_cast<int>(axis);
    Rect pr = parentRect();
    Vector2 sd = sizeDelta_;
    Set(sd, a, size - Get(pr.size(), a) * (Get(anchorMax_, a) - Get(anchorMin_, a)));
    setSizeDelta(sd);
}

// Both anchors collapse onto the edge, so the size no longer follows the parent on this axis; the
// other axis is untouched. From the right edge with inset 10, size 40 and pivot 0.5 the position
// is -10 - 20 = -30.
void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    int a = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
    bool end = edge == Edge::Top || edge == Edge::Right;
    Vector2 amin = anchorMin_, amax = anchorMax_, sd = sizeDelta_, ap = anchoredPosition();
    Set(amin, a, end ? 1.0f : 0.0f);
    Set(amax, a, end ? 1.0f : 0.0f);
    Set(sd, a, size);
    Set(ap, a, end ? -inset - size * (1.0f - Get(pivot_, a)) : inset + size * Get(pivot_, a));
    ChangeShape(amin, amax, pivot_, sd, ap);
}

void RectTransform::GetLocalCorners(Vector3 corners[4]) const {
    Rect r = rect();
    corners[0] = {r.xMin(), r.yMin(), 0};
    corners[1] = {r.xMin(), r.yMax(), 0};
    corners[2] = {r.xMax(), r.yMax(), 0};
    corners[3] = {r.xMax(), r.yMin(), 0};
}

void RectTransform::GetWorldCorners(Vector3 corners[4]) const {
    SyncWithAncestors();
    GetLocalCorners(corners);
    const Transform* t = transform();
    // Local corners are measured from the pivot, which is the Transform's origin, so they can be
    // transformed directly.
    for (int i = 0; i < 4; ++i) corners[i] = t->TransformPoint(corners[i]);
}

// ---------------------------------------------------------------- screen helpers

bool RectTransform::ScreenPointToWorldPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                       const Camera* camera, Vector3& worldPoint) {
    worldPoint = Vector3::zero();
    if (!rect || !rect->transform()) return false;
    rect->SyncWithAncestors();
    const Transform* t = rect->transform();
    Ray ray = camera ? camera->ScreenPointToRay({screenPoint.x, screenPoint.y, 0})
                     : Ray({screenPoint.x, screenPoint.y, t->position().z - 1.0f}, Vector3::forward());
    Vector3 normal = t->forward();
    float denom = Vector3::Dot(ray.direction, normal);
    // A ray running along the plane never meets it, and the division below would blow up.
    if (std::fabs(denom) < 1e-6f) return false;
    float dist = Vector3::Dot(t->position() - ray.origin, normal) / denom;
    // A plane behind the camera is no hit. Without a camera the ray is only a line through the
    // point, so negative distances count.
    if (camera && dist < 0) return false;
    worldPoint = ray.GetPoint(dist);
    return true;
}

bool RectTransform::ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                       const Camera* camera, Vector2& localPoint) {
    localPoint = Vector2::zero();
    Vector3 world;
    if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, camera, world)) return false;
    localPoint = Xy(rect->transform()->InverseTransformPoint(world));
    return true;
}

bool RectTransform::RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screenPoint,
                                                 const Camera* camera) {
    Vector2 local;
    if (!ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local)) return false;
    Rect r = rect->rect();
    return local.x >= r.xMin() && local.x <= r.xMax() && local.y >= r.yMin() && local.y <= r.yMax();
}

Vector2 RectTransform::WorldToScreenPoint(const Camera* camera, Vector3 world) {
    if (!camera) return Xy(world);
    return Xy(camera->WorldToScreenPoint(world));
}

// ---------------------------------------------------------------- lifecycle

void RectTransform::OnEnable() {
    Sync();
    // Children may have measured against another rectangle (none, or this one before it slept).
    MarkChildrenStale();
    MarkParentLayoutDirty();
}

void RectTransform::OnDisable() {
    MarkParentLayoutDirty();
}

void RectTransform::OnTransformParentChanged() {
    // Measured against the new parent from now on; what is below may have a new rectangle to follow.
    Sync();
    MarkChildrenStale();
}

void RectTransform::OnDestroy() {
    // Taken off an object that stays: its children measure against an empty rectangle from now on.
    SceneObject* o = gameObject();
    if (!o || !o->IsAlive()) return;
    for (auto& ch : o->children())
        if (ch->IsAlive())
            if (RectTransform* rt = UiTypeCache::RectOf(ch.get())) rt->MarkSelfStale();
}

void RectTransform::MarkSelfStale() {
    selfStale_ = true;
    MarkAncestors();
}

void RectTransform::MarkChildrenStale() {
    childrenStale_ = true;
    MarkAncestors();
}

// Walks objects rather than parentRectTransform, so an ancestor beyond a plain object is marked as
// well.
void RectTransform::MarkAncestors() {
    const SceneObject* o = gameObject();
    for (const SceneObject* p = o ? o->parentObject() : nullptr; p; p = p->parentObject())
        if (RectTransform* rt = UiTypeCache::RectOf(p)) rt->descendantStale_ = true;
}

void RectTransform::MarkParentLayoutDirty() {
    if (!gameObject() || !gameObject()->IsAlive()) return;
    LayoutRebuilder::MarkLayoutForRebuild(this);
}

}  // namespace engine
