/*
 * Loads and unloads scenes asynchronously around a stack of handles. StartLoad pushes a handle,
 * the unload methods take handles off before their work begins, and Unload reports back through a
 * callback once the scene is gone. A callback can run long after the call that passed it.
 */
#include "core/utilities/tickets/SceneLoader.h"

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"

namespace Minigame::KirPA {

void SceneLoader::Awake() {
    instance_ = this;
    if (!gameObject()->parentObject()) engine().DontDestroyOnLoad(gameObject());
}

void SceneLoader::Start() {
    if (!splashScene.empty()) LoadScene(splashScene, true);
}

void SceneLoader::OnDestroy() {
    // A loader that woke later has replaced instance_, so only the current one clears it.
    if (instance_.get() == this) instance_ = nullptr;
}

void SceneLoader::LoadScene(const std::string& targetScene, bool single, Callback finishAction) {
    if (!single) {
        StartLoad(targetScene, std::move(finishAction));
        return;
    }
    // The unloads may outlast this loader, so the callback checks the reference before it starts
    // the load.
    engine::Ref<SceneLoader> self(this);
    UnloadAllScene([self, targetScene, finishAction] {
        if (self) self->StartLoad(targetScene, finishAction);
    });
}

void SceneLoader::StartLoad(const std::string& targetScene, Callback finishAction) {
    Handle handle;
    handle.sceneName = targetScene;
    handle.load = engine().scenes().LoadSceneAsync(targetScene, engine::LoadSceneMode::Additive);
    // Pushed before the load completes, so that an unload asked for meanwhile finds it.
    handles.push_back(handle);
    engine::Ref<SceneLoader> self(this);
    handle.load->OnCompleted([self, targetScene, finishAction](engine::AsyncOperation& op) {
        if (!op.succeeded()) {
            engine::Log::Error("SceneLoader could not load the scene '" + targetScene + "'.");
            // The handle is matched by its operation, because the same scene name can be on the
            // stack twice. It stays there, marked as failed.
            if (self)
                for (auto& h : self->handles)
                    if (h.load.get() == &op) h.failed = true;
            return;
        }
        if (finishAction) finishAction();
    });
}

void SceneLoader::Unload(Handle handle, Callback done) {
    // A failed unload ends there: it is logged and its finish action does not run.
    auto finish = [name = handle.sceneName, done](bool ok) {
        if (!ok) {
            engine::Log::Error("SceneLoader could not unload the scene '" + name + "'.");
            return;
        }
        if (done) done();
    };
    auto unloadNow = [name = handle.sceneName, finish] {
        engine::Engine* e = engine::Engine::Current();
        engine::Scene* scene = nullptr;
        // The most recent scene of that name is the one this handle loaded.
        for (int i = e->scenes().sceneCount() - 1; i >= 0 && !scene; --i)
            if (e->scenes().GetSceneAt(i)->name() == name) scene = e->scenes().GetSceneAt(i);
        if (!scene) {
            finish(false);
            return;
        }
        e->scenes().UnloadSceneAsync(scene)->OnCompleted(
            [finish](engine::AsyncOperation& op) { finish(op.succeeded()); });
    };
    // Nothing was loaded, so there is nothing to take down and the caller counts it as done.
    if (handle.failed || !handle.load) {
        finish(true);
        return;
    }
    // A scene still loading is unloaded once it is there.
    handle.load->OnCompleted([unloadNow, finish](engine::AsyncOperation& op) {
        if (op.succeeded())
            unloadNow();
        else
            finish(true);
    });
}

void SceneLoader::UnloadCurrent(Callback finishAction) {
    if (handles.empty()) return;
    Handle top = handles.back();
    // Popped first, so a second call during this unload takes the next scene.
    handles.pop_back();
    Unload(top, std::move(finishAction));
}

void SceneLoader::UnloadAllScene(Callback finishAction) {
    if (handles.empty()) {
        if (finishAction) finishAction();
        return;
    }
    // Holds the full count before any unload starts, so one that finishes at once cannot end the
    // count early: with two handles it goes 2, 1, 0 and finishAction runs at 0. A failed unload
    // does not count down, so finishAction needs all of them to succeed.
    auto remaining = std::make_shared<int>(static_cast<int>(handles.size()));
    std::vector<Handle> popped(handles.rbegin(), handles.rend());
    // Cleared before the loop, so scenes loaded from a callback go onto a fresh stack.
    handles.clear();
    for (auto& h : popped)
        Unload(h, [remaining, finishAction] {
            if (--*remaining == 0 && finishAction) finishAction();
        });
}

}  // namespace Minigame::KirPA
