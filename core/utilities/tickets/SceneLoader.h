#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/AsyncOperation.h"
#include "engine/scene/Component.h"

namespace engine {
class Scene;
}

namespace Minigame::KirPA {

// Loads scenes additively and keeps them on a stack (most recent on top), so they can be unloaded in
// turn or all at once. Only scenes it loaded are on the stack. Lives for the whole run.
class SceneLoader : public engine::Component {
public:
    using Callback = std::function<void()>;
    struct Handle {
        std::string sceneName;
        engine::AsyncOperationPtr load;
        bool failed = false;
    };

    static SceneLoader* Instance() { return instance_.get(); }

    std::string splashScene;
    std::vector<Handle> handles;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // With single, every scene on the stack is unloaded first. The handle is pushed as the load starts.
    void LoadScene(const std::string& targetScene, bool single, Callback finishAction = {});
    // Unloads the top scene; nothing with an empty stack.
    void UnloadCurrent(Callback finishAction = {});
    // Unloads every scene on the stack, then runs finishAction (at once for an empty stack).
    void UnloadAllScene(Callback finishAction = {});

private:
    void StartLoad(const std::string& targetScene, Callback finishAction);
    void Unload(Handle handle, Callback done);
    static inline engine::Ref<SceneLoader> instance_;
};

}  // namespace Minigame::KirPA
