/*
 * Builds and tears down objects of the scene tree. CreateChild and AttachComponent hand ownership
 * to the parent's lists, fill in the back pointers and only then ask the engine to refresh
 * activation, because activeInHierarchy() reads the parent chain.
 */
#include "engine/scene/SceneObject.h"

#include "engine/core/Engine.h"
#include "engine/scene/Scene.h"

namespace engine {

SceneObject::SceneObject(Engine& engine, std::string name) : engine_(&engine), transform_(this) {
    setName(std::move(name));
}

// Runs in the destructor body, so transform_ and the other members still exist while children and
// components go. Components A, B, C are destroyed as C, B, A.
SceneObject::~SceneObject() {
    // Children first, then components (the reverse of how they were attached).
    children_.clear();
    while (!components_.empty()) components_.pop_back();
}

bool SceneObject::activeInHierarchy() const {
    for (const SceneObject* o = this; o; o = o->parent_)
        if (!o->activeSelf_) return false;
    return true;
}

void SceneObject::SetActive(bool active) {
    // A dead object keeps its flag, and setting the same value again triggers no refresh.
    if (activeSelf_ == active || !IsAlive()) return;
    activeSelf_ = active;
    if (parent_ && !parent_->activeInHierarchy()) return;  // nothing changes below an inactive parent
    engine_->RefreshActivation(this);
}

SceneObject* SceneObject::CreateChild(std::string childName) {
    if (!IsAlive()) engine_->NoteDeadTreeEdited();
    auto child = std::make_unique<SceneObject>(*engine_, std::move(childName));
    SceneObject* raw = child.get();
    raw->parent_ = this;
    raw->scene_ = scene_;
    children_.push_back(std::move(child));
    engine_->RefreshActivation(raw);
    return raw;
}

void SceneObject::AttachComponent(std::unique_ptr<Component> c) {
    if (!IsAlive()) engine_->NoteDeadTreeEdited();
    Component* raw = c.get();
    // owner_ must be set before RefreshComponent, since the component's own GetComponent calls go
    // through it.
    raw->owner_ = this;
    raw->engine_ = engine_;
    components_.push_back(std::move(c));
    engine_->RefreshComponent(raw);
}

}  // namespace engine
