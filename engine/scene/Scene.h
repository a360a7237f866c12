#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/SlabAllocator.h"

namespace engine {

class Engine;
class SceneObject;

// A loaded scene: its root objects, in creation order.
class Scene {
public:
    Scene(Engine& engine, std::string name, int handle, int buildIndex);
    ~Scene();

    const std::string& name() const { return name_; }
    int handle() const { return handle_; }
    int buildIndex() const { return buildIndex_; }
    bool isLoaded() const { return loaded_; }
    bool IsValid() const { return handle_ != 0; }
    Engine& engine() const { return *engine_; }

    // Creates an active root object in this scene.
    SceneObject* CreateObject(std::string name);
    std::vector<SceneObject*> GetRootGameObjects() const;
    int rootCount() const { return static_cast<int>(roots_.size()); }

private:
    friend class SceneManager;
    friend class SceneObject;
    friend class Transform;
    friend class Engine;

    Engine* engine_;
    std::string name_;
    int handle_;
    int buildIndex_;
    bool loaded_ = false;
    bool releaseMarked_ = false;  // scratch mark of the engine's release pass
    OwnedList<SceneObject> roots_;
};

}  // namespace engine
