#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/scene/AsyncOperation.h"
#include "engine/scene/Scene.h"

namespace engine {

class Engine;
class SceneObject;

enum class LoadSceneMode { Single, Additive };

// Loads scenes from the builder table, additively or as the only scene, and unloads them. Loads and unloads
// complete on a later frame (after a latency tests can set), in the order they were asked for.
class SceneManager {
public:
    explicit SceneManager(Engine& engine);
    ~SceneManager();

    AsyncOperationPtr LoadSceneAsync(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    AsyncOperationPtr LoadSceneAsync(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    AsyncOperationPtr UnloadSceneAsync(Scene* scene);
    AsyncOperationPtr UnloadSceneAsync(const std::string& name);

    // Loaded scenes, in load order (the persistent scene is not counted).
    int sceneCount() const { return static_cast<int>(scenes_.size()); }
    Scene* GetSceneAt(int index) const;
    Scene* GetSceneByName(const std::string& name) const;
    Scene* GetSceneByBuildIndex(int buildIndex) const;
    Scene* GetActiveScene() const;
    bool SetActiveScene(Scene* scene);
    // The scene for objects kept across loads.
    Scene* persistentScene() const { return persistent_.get(); }
    void DontDestroyOnLoad(SceneObject* root);
    // Every scene that holds objects: the loaded ones in load order, then the persistent scene.
    std::vector<Scene*> AllScenes() const;

    // Builds a scene at once (for tests and the first scene of a front end).
    Scene* LoadSceneImmediate(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);

    std::vector<std::function<void(Scene*, LoadSceneMode)>> sceneLoaded;
    std::vector<std::function<void(Scene*)>> sceneUnloaded;

    // Test knobs.
    void SetLoadLatencyFrames(int frames) { latencyFrames_ = frames < 1 ? 1 : frames; }
    void SetFailingScene(const std::string& name, bool failing);
    bool HasPendingOperations() const { return !pending_.empty(); }

    // Called by the frame.
    void ProcessPending();
    // Destroys every scene's objects (with their hooks); used when the engine shuts down.
    void Shutdown();

private:
    struct Pending {
        enum Kind { Load, Unload } kind;
        std::string name;
        int sceneHandle = 0;
        LoadSceneMode mode = LoadSceneMode::Single;
        int framesLeft = 1;
        AsyncOperationPtr op;
    };
    Scene* Build(const std::string& name, LoadSceneMode mode);
    void Unload(Scene* scene);

    Engine& engine_;
    std::vector<std::unique_ptr<Scene>> scenes_;
    std::unique_ptr<Scene> persistent_;
    Scene* active_ = nullptr;
    std::vector<Pending> pending_;
    std::set<std::string> failing_;
    int latencyFrames_ = 1;
    int nextHandle_ = 1;
};

}  // namespace engine
