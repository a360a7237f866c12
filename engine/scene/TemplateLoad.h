#pragma once

#include <memory>
#include <string>

#include "engine/scene/AsyncOperation.h"
#include "engine/scene/Object.h"

namespace engine {

class Engine;
class SceneObject;
class Transform;

// An object template made asynchronously, as an addressable load would make it: the object appears on a
// later frame, never inside the call that asked for it. The load fails when the path has no template, when
// the registry is told to fail it, or when the parent is gone by then. Release destroys the object (and a
// load still under way makes nothing).
class TemplateLoad : public AsyncOperation {
public:
    SceneObject* Result() const { return result_.get(); }
    void ReleaseInstance();

private:
    friend std::shared_ptr<TemplateLoad> InstantiateAsync(Engine&, const std::string&, Transform*);
    Ref<SceneObject> result_;
    bool released_ = false;
};

using TemplateLoadPtr = std::shared_ptr<TemplateLoad>;

TemplateLoadPtr InstantiateAsync(Engine& engine, const std::string& templatePath, Transform* parent);

}  // namespace engine
