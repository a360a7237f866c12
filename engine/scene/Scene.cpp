/*
 * Creates root objects owned by their scene and lists those still alive.
 */
#include "engine/scene/Scene.h"

#include "engine/core/Engine.h"
#include "engine/scene/SceneObject.h"

namespace engine {

Scene::Scene(Engine& engine, std::string name, int handle, int buildIndex)
    : engine_(&engine), name_(std::move(name)), handle_(handle), buildIndex_(buildIndex) {}

Scene::~Scene() {
    engine_->ForgetReleasedIn(this);
    roots_.clear();
}

SceneObject* Scene::CreateObject(std::string name) {
    auto obj = std::make_unique<SceneObject>(*engine_, std::move(name));
    SceneObject* raw = obj.get();
    // Scene and ownership are set before RefreshActivation, so the object is already in place when
    // that runs.
    raw->scene_ = this;
    roots_.push_back(std::move(obj));
    engine_->RefreshActivation(raw);
    return raw;
}

std::vector<SceneObject*> Scene::GetRootGameObjects() const {
    std::vector<SceneObject*> out;
    out.reserve(roots_.size());
    // Roots already marked dead are left out, so the result may be shorter than rootCount().
    for (auto& r : roots_)
        if (r->IsAlive()) out.push_back(r.get());
    return out;
}

}  // namespace engine
