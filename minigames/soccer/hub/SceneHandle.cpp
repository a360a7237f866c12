/*
 * Loads a scene additively by key and later hands it back through a small handle. Load starts the
 * asynchronous operation and registers a listener that writes the scene it finds into a shared
 * slot. Unload reports back when the scene is gone, while Release reports nothing but also covers
 * a load that is still running. Both empty the handle first, so a second call finds nothing to
 * unload.
 */
#include "minigames/soccer/hub/SceneHandle.h"

#include "engine/core/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneRegistry.h"

bool SceneReference::IsValid(engine::Engine& engine) const {
    return !key.empty() && engine.sceneBuilders().Find(key) != nullptr;
}

namespace {

// Searches from the highest index down, so of two loaded scenes with the same name the one added
// last to the list wins.
engine::Scene* Newest(engine::Engine& engine, const std::string& key) {
    engine::SceneManager& scenes = engine.scenes();
    for (int i = scenes.sceneCount() - 1; i >= 0; --i)
        if (engine::Scene* s = scenes.GetSceneAt(i); s && s->name() == key) return s;
    return nullptr;
}

}  // namespace

SceneHandle SceneHandle::Load(engine::Engine& engine, const std::string& key) {
    SceneHandle h;
    h.engine_ = &engine;
    h.key_ = key;
    h.op_ = engine.scenes().LoadSceneAsync(key, engine::LoadSceneMode::Additive);
    h.scene_ = std::make_shared<engine::Scene*>(nullptr);
    engine::Engine* e = &engine;
    // The listener shares the slot, not the handle, so the handle may be moved or dropped before
    // the load ends.
    std::shared_ptr<engine::Scene*> slot = h.scene_;
    if (h.op_)
        h.op_->OnCompleted([e, key, slot](engine::AsyncOperation& op) {
            if (op.succeeded()) *slot = Newest(*e, key);
        });
    return h;
}

void SceneHandle::OnCompleted(std::function<void(bool)> fn) {
    if (!op_) return;
    op_->OnCompleted([fn = std::move(fn)](engine::AsyncOperation& op) { fn(op.succeeded()); });
}

void SceneHandle::Unload(std::function<void()> onDone) {
    engine::Engine* e = engine_;
    std::string key = key_;
    bool loaded = op_ && op_->isDone() && op_->succeeded();
    // Emptied before onDone can run, because the callback may assign a new handle to this very
    // object.
    op_.reset();
    engine::Scene* scene = loaded && scene_ ? *scene_ : nullptr;
    scene_.reset();
    if (!scene) {
        if (onDone) onDone();
        return;
    }
    engine::AsyncOperationPtr unload = e->scenes().UnloadSceneAsync(scene);
    if (!unload) {
        if (onDone) onDone();
        return;
    }
    unload->OnCompleted([onDone = std::move(onDone)](engine::AsyncOperation&) {
        if (onDone) onDone();
    });
}

void SceneHandle::Release() {
    if (!op_ || !engine_) {
        op_.reset();
        return;
    }
    engine::Engine* e = engine_;
    std::shared_ptr<engine::Scene*> slot = std::move(scene_);
    engine::AsyncOperationPtr op = std::move(op_);
    op_.reset();
    auto giveBack = [e, slot](engine::AsyncOperation& done) {
        if (!done.succeeded() || !slot || !*slot) return;
        e->scenes().UnloadSceneAsync(*slot);
    };
    // A finished load is given back at once; a running one is unloaded when it completes.
    if (op->isDone()) {
        giveBack(*op);
        return;
    }
    op->OnCompleted(giveBack);
}
