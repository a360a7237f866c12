/*
 * Derives world position, rotation and scale from values stored relative to the parent, and caches
 * the results under bits in kept_. World setters go the other way: they convert the wanted value
 * through the parent into a local one, then call Moved to drop what was cached from here down.
 * Parent links and owning lists live in SceneObject and Scene, so reparenting and reordering move
 * a unique_ptr between or within those lists. The const getters write the cache, so even reads
 * must not overlap across threads.
 */
#include "engine/scene/Transform.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

namespace engine {
Transform* Transform::parent() const {
    return owner_->parent_ ? owner_->parent_->transform() : nullptr;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    SceneObject* self = owner_;
    SceneObject* target = newParent ? newParent->owner_ : nullptr;
    if (target == self->parent_) return;
    // Starting at the target itself also refuses making an object its own parent.
    for (SceneObject* p = target; p; p = p->parent_) {
        if (p == self) {
            Log::Error("SetParent: an object cannot become a child of its own descendant.");
            return;
        }
    }
    if (!self->IsAlive() || (target && !target->IsAlive())) self->engine().NoteDeadTreeEdited();
    // Read before parent_ changes, since these values are computed through the old parent.
    Vector3 worldPos = position();
    Quaternion worldRot = rotation();
    Vector3 worldScale = lossyScale();
    bool wasActive = self->activeInHierarchy();

    // Take ownership out of the old place.
    OwnedList<SceneObject>* from =
        self->parent_ ? &self->parent_->children_ : (self->scene_ ? &self->scene_->roots_ : nullptr);
    // Holds the object between the two lists; erasing an entry that still owned it would destroy
    // self.
    std::unique_ptr<SceneObject> owned;
    if (from) {
        auto it = std::find_if(from->begin(), from->end(), [&](auto& p) { return p.get() == self; });
        if (it != from->end()) {
            owned = std::move(*it);
            from->erase(it);
        }
    }
    if (!owned) return;
    Scene* newScene = target ? target->scene_ : self->scene_;
    kept_ = kPosition | kRotation | kScale;  // forces the walk down below
    Moved();
    self->parent_ = target;
    Object::NoteTreeChanged();
    if (target) {
        target->children_.push_back(std::move(owned));
    } else {
        newScene->roots_.push_back(std::move(owned));
    }
    // Every descendant follows into the new scene.
    std::vector<SceneObject*> stack{self};
    while (!stack.empty()) {
        SceneObject* o = stack.back();
        stack.pop_back();
        o->scene_ = newScene;
        for (auto& ch : o->children_) stack.push_back(ch.get());
    }
    if (worldPositionStays) {
        setPosition(worldPos);
        setRotation(worldRot);
        Vector3 ps = parent() ? parent()->lossyScale() : Vector3::one();
        // The new local scale is the old world scale divided by the parent's: 6 under a parent of
        // 2 gives 3. Under a parent scale near zero the world value is used unchanged.
        auto div = [](float a, float b) { return std::fabs(b) < 1e-8f ? a : a / b; };
        localScale_ = {div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)};
    }
    Moved();
    {
        // Copied into handles first, so a callback that adds or removes components cannot upset
        // the loop; each handle is tested just before its call.
        std::vector<Ref<Component>> comps;
        comps.reserve(self->components_.size());
        for (auto& c : self->components_) comps.emplace_back(c.get());
        for (auto& c : comps)
            if (c) c->OnTransformParentChanged();
    }
    if (wasActive != self->activeInHierarchy()) self->engine().RefreshActivation(self);
}

Vector3 Transform::TransformPoint(Vector3 p) const {
    // Scale, then rotate, then offset: with local x 1, scale 2 and no rotation, 3 becomes 7, which
    // the parent then transforms in turn.
    Vector3 q = localPosition_ + localRotation_ * Vector3::Scale(localScale_, p);
    Transform* pt = parent();
    return pt ? pt->TransformPoint(q) : q;
}

Vector3 Transform::InverseTransformPoint(Vector3 p) const {
    Transform* pt = parent();
    Vector3 q = pt ? pt->InverseTransformPoint(p) : p;
    Vector3 r = Quaternion::Inverse(localRotation_) * (q - localPosition_);
    // An axis scaled to nearly zero has no inverse, so it yields 0.
    auto div = [](float a, float b) { return std::fabs(b) < 1e-8f ? 0.0f : a / b; };
    return {div(r.x, localScale_.x), div(r.y, localScale_.y), div(r.z, localScale_.z)};
}

Vector3 Transform::TransformVector(Vector3 v) const {
    Vector3 q = localRotation_ * Vector3::Scale(localScale_, v);
    Transform* pt = parent();
    return pt ? pt->TransformVector(q) : q;
}

void Transform::Moved() {
    if (!kept_) return;  // nothing below keeps values either
    kept_ = 0;
    for (auto& c : owner_->children_) c->transform()->Moved();
}

void Transform::KeepAbove() const {
    Transform* pt = parent();
    if (!pt || (pt->kept_ & kRotation)) return;
    // Rotation serves as the marker because rotation() recurses through the parents and leaves its
    // bit on each. TransformPoint caches nothing on its way up, so without this a change higher up
    // would stop at an empty parent and leave a stale value here.
    pt->rotation();
}

Vector3 Transform::position() const {
    if (kept_ & kPosition) return position_;
    Transform* pt = parent();
    Vector3 p = pt ? pt->TransformPoint(localPosition_) : localPosition_;
    KeepAbove();
    position_ = p;
    kept_ |= kPosition;
    return p;
}

void Transform::setPosition(Vector3 p) {
    Transform* pt = parent();
    localPosition_ = pt ? pt->InverseTransformPoint(p) : p;
    Moved();
}

Quaternion Transform::rotation() const {
    if (kept_ & kRotation) return rotation_;
    Transform* pt = parent();
    Quaternion q = pt ? (pt->rotation() * localRotation_).normalized() : localRotation_;
    rotation_ = q;
    kept_ |= kRotation;
    return q;
}

void Transform::setRotation(Quaternion q) {
    Transform* pt = parent();
    // Cancels the parent's turn: for 50 degrees in the world under a parent at 30 on the same
    // axis, 20 is stored.
    localRotation_ = (pt ? Quaternion::Inverse(pt->rotation()) * q : q).normalized();
    Moved();
}

Vector3 Transform::lossyScale() const {
    if (kept_ & kScale) return lossyScale_;
    Transform* pt = parent();
    Vector3 s = pt ? Vector3::Scale(pt->lossyScale(), localScale_) : localScale_;
    KeepAbove();
    lossyScale_ = s;
    kept_ |= kScale;
    return s;
}

void Transform::Translate(Vector3 delta, bool worldSpace) {
    if (worldSpace) {
        setPosition(position() + delta);
    } else {
        // TransformDirection only rotates, so the distance moved ignores scale.
        setPosition(position() + TransformDirection(delta));
    }
}

void Transform::Rotate(Vector3 e, bool worldSpace) {
    Quaternion q = Quaternion::Euler(e);
    if (worldSpace) {
        setRotation(q * rotation());
    } else {
        // Multiplying on the right turns about the object's own axes; the world case multiplies on
        // the left.
        localRotation_ = (localRotation_ * q).normalized();
        Moved();
    }
}

void Transform::LookAt(Vector3 worldTarget, Vector3 worldUp) {
    Vector3 dir = worldTarget - position();
    // A target within about a millionth of a unit gives no usable direction, so the rotation
    // stays.
    if (dir.sqrMagnitude() < 1e-12f) return;
    setRotation(Quaternion::LookRotation(dir, worldUp));
}

int Transform::childCount() const {
    int n = 0;
    for (auto& c : owner_->children_)
        if (c->IsAlive()) ++n;
    return n;
}

Transform* Transform::GetChild(int index) const {
    int n = 0;
    for (auto& c : owner_->children_) {
        if (!c->IsAlive()) continue;
        // Dead children take no number: with a dead B in A, B, C, index 1 is C. A negative or too
        // large index ends in null.
        if (n++ == index) return c->transform();
    }
    return nullptr;
}

Transform* Transform::Find(std::string_view path) const {
    const Transform* cur = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (auto& c : cur->owner_->children_) {
            // The first live match is final: if two children share a name, the second is not tried
            // when the rest of the path fails under the first. An empty path returns this
            // transform.
            if (c->IsAlive() && c->name() == part) {
                next = c->transform();
                break;
            }
        }
        if (!next) return nullptr;
        cur = next;
        // Needed on the last part, where npos + 1 would wrap to 0 and leave the path unshortened.
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return const_cast<Transform*>(cur);
}

int Transform::GetSiblingIndex() const {
    const auto& list = owner_->parent_ ? owner_->parent_->children_ : owner_->scene_->roots_;
    int n = 0;
    for (auto& c : list) {
        if (c.get() == owner_) return n;
        if (c->IsAlive()) ++n;
    }
    return 0;
}

void Transform::SetSiblingIndex(int index) {
    auto& list = owner_->parent_ ? owner_->parent_->children_ : owner_->scene_->roots_;
    auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == owner_; });
    if (it == list.end()) return;
    std::unique_ptr<SceneObject> self = std::move(*it);
    // Removed before counting, so the index refers to the other siblings: moving A to 1 in A, B, C
    // stops at C and gives B, A, C.
    list.erase(it);
    // The index counts live siblings, as GetSiblingIndex and GetChild do: one destroyed this frame (still
    // in the list until the end of the frame) takes no place.
    auto at = list.begin();
    for (int live = 0; at != list.end(); ++at) {
        if (!(*at)->IsAlive()) continue;
        if (live++ == index) break;
    }
    // A negative index matches nothing above and would land at the end; 0 goes ahead of dead
    // entries too.
    if (index <= 0) at = list.begin();
    list.insert(at, std::move(self));
}

void Transform::SetAsLastSibling() {
    const auto& list = owner_->parent_ ? owner_->parent_->children_ : owner_->scene_->roots_;
    // The size exceeds any live index left once this object is taken out, so the search runs to
    // the end.
    SetSiblingIndex(static_cast<int>(list.size()));
}

bool Transform::IsChildOf(const Transform* other) const {
    // Starts at this transform, so it counts as a child of itself.
    for (const Transform* t = this; t; t = t->parent())
        if (t == other) return true;
    return false;
}

Transform* Transform::root() const {
    const Transform* t = this;
    while (t->parent()) t = t->parent();
    return const_cast<Transform*>(t);
}

}  // namespace engine
