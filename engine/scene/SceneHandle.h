#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/scene/AsyncOperation.h"

namespace engine {

class Engine;
class Scene;

// A scene named by its key in the scene table: present when the key is set, valid when the table knows it.
struct SceneReference {
    std::string key;
    bool IsValid(Engine& engine) const;
};

// The handle of one additive scene load: valid from the load until it is unloaded or released; done and
// succeeded once the load completed. Unloading goes through the handle; releasing a handle whose load is
// still running unloads the scene as soon as it has come up, so no scene is left behind.
class SceneHandle {
public:
    SceneHandle() = default;

    static SceneHandle Load(Engine& engine, const std::string& key);

    bool IsValid() const { return op_ != nullptr; }
    bool IsDone() const { return op_ && op_->isDone(); }
    bool Succeeded() const { return op_ && op_->succeeded(); }
    const std::string& Key() const { return key_; }
    // The loaded scene; null before the load completed or after a failure.
    Scene* scene() const { return scene_ ? *scene_ : nullptr; }
    // Runs when the load completes (at once when it has).
    void OnCompleted(std::function<void(bool succeeded)> fn);
    // Unloads the loaded scene and calls onDone when it is gone; the handle is cleared.
    void Unload(std::function<void()> onDone);
    // Gives the scene back without waiting: a loaded scene is unloaded, a pending load is unloaded once it
    // completes, a failed one is only dropped. The handle is cleared.
    void Release();

private:
    Engine* engine_ = nullptr;
    std::string key_;
    AsyncOperationPtr op_;
    // The scene this load brought up (the newest of that name when it completed).
    std::shared_ptr<Scene*> scene_;
};

}  // namespace engine
