#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/ComponentCast.h"
#include "engine/scene/Object.h"
#include "engine/scene/SlabAllocator.h"
#include "engine/scene/Transform.h"

namespace engine {

class Engine;
class Scene;

// An object in a scene: a name, tag, layer, active flag, a transform, its components and its children.
// It owns its children and components.
class SceneObject : public Object {
public:
    SceneObject(Engine& engine, std::string name);
    ~SceneObject() override;

    Engine& engine() const { return *engine_; }
    Scene* scene() const { return scene_; }
    Transform* transform() { return &transform_; }
    const Transform* transform() const { return &transform_; }
    SceneObject* parentObject() const { return parent_; }

    const std::string& tag() const { return tag_; }
    void setTag(std::string t) { tag_ = std::move(t); }
    bool CompareTag(const std::string& t) const { return tag_ == t; }
    int layer() const { return layer_; }
    void setLayer(int l) { layer_ = l; }

    // The object's own flag only; activeInHierarchy() also needs it set on each ancestor.
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void SetActive(bool active);

    // Creates a child object (active) under this one.
    SceneObject* CreateChild(std::string childName);

    // T is constructed before AttachComponent sets its owner, so T's constructor can't rely on
    // owner_. The returned pointer is not owning; the object keeps the component.
    template <typename T, typename... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>, "components derive from engine::Component");
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        AttachComponent(std::move(c));
        return raw;
    }
    // Returns the first live match in attach order, so with two matching components the one added
    // earlier wins.
    template <typename T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (c->IsAlive())
                if (auto* t = ComponentCast<T>(c.get())) return t;
        return nullptr;
    }
    // Overwrites out even on failure, when it becomes null.
    template <typename T>
    bool TryGetComponent(T*& out) const {
        out = GetComponent<T>();
        return out != nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (c->IsAlive())
                if (auto* t = ComponentCast<T>(c.get())) out.push_back(t);
        return out;
    }
    // Depth first, self first.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        // An inactive object ends the search for its whole branch, so nothing below it is looked
        // at unless includeInactive is set.
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (auto& ch : children_)
            if (ch->IsAlive())
                if (T* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    // Starts at this object, then climbs to the root. Active flags are not checked, unlike in the
    // search through children.
    template <typename T>
    T* GetComponentInParent() const {
        for (const SceneObject* o = this; o; o = o->parent_)
            if (T* t = o->GetComponent<T>()) return t;
        return nullptr;
    }

    // Hands out the raw lists, including entries that are no longer alive; callers must test
    // IsAlive() themselves.
    const OwnedList<Component>& components() const { return components_; }
    const OwnedList<SceneObject>& children() const { return children_; }

private:
    friend class Transform;
    friend class Engine;
    friend class Scene;
    friend class SceneManager;

    template <typename T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy()) return;
        CollectBelow<T>(out, includeInactive);
    }
    // The walk below an object already known to count (active in the hierarchy unless inactive ones are
    // wanted): a child below an active object is active in the hierarchy exactly when it is active itself.
    template <typename T>
    void CollectBelow(std::vector<T*>& out, bool includeInactive) const {
        for (auto& c : components_)
            if (c->IsAlive())
                if (auto* t = ComponentCast<T>(c.get())) out.push_back(t);
        for (auto& ch : children_)
            if (ch->IsAlive() && (includeInactive || ch->activeSelf_))
                ch->CollectBelow<T>(out, includeInactive);
    }
    void AttachComponent(std::unique_ptr<Component> c);

    Engine* engine_;
    // Copied from the parent in CreateChild and rewritten for the whole subtree when SetParent
    // moves it.
    Scene* scene_ = nullptr;
    // Null for a root object. Must agree with the list that owns this object, as the sibling
    // methods choose their list by it.
    SceneObject* parent_ = nullptr;
    // Held by value and built with a pointer to this object, so a Transform pointer is good only
    // as long as its object lives.
    Transform transform_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool finalized_ = false;      // its destroy hooks ran; freed when the flush ends
    bool releaseMarked_ = false;  // scratch mark of the engine's release pass
    uint32_t appliedPass_ = 0;    // the engine's activation pass that last brought this object up to date
    OwnedList<Component> components_;
    OwnedList<SceneObject> children_;
};

// These bodies stand here because they need the complete SceneObject. A component without an owner
// finds nothing.
template <typename T>
T* Component::GetComponent() const {
    return owner_ ? owner_->GetComponent<T>() : nullptr;
}
template <typename T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return owner_ ? owner_->GetComponentInChildren<T>(includeInactive) : nullptr;
}
template <typename T>
T* Component::GetComponentInParent() const {
    return owner_ ? owner_->GetComponentInParent<T>() : nullptr;
}

}  // namespace engine
