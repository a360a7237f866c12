/*
 * Ties one additive load to the scene it brings up, so that the caller can give that scene back
 * later. Load queues the operation, and its completion callback writes the scene into a shared
 * slot that copies of the handle read. Unload and Release both clear the handle and ask the scene
 * manager to unload what the slot holds.
 */
#include "engine/scene/SceneHandle.h"

#include "engine/core/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneRegistry.h"

namespace engine {

bool SceneReference::IsValid(Engine& engine) const {
    return !key.empty() && engine.sceneBuilders().Find(key) != nullptr;
}

namespace {

Scene* Newest(Engine& engine, const std::string& key) {
    SceneManager& scenes = engine.scenes();
    // Scenes are listed in load order, so walking back finds the latest of several with the same
    // name.
    for (int i = scenes.sceneCount() - 1; i >= 0; --i)
        if (Scene* s = scenes.GetSceneAt(i); s && s->name() == key) return s;
    return nullptr;
}

}  // namespace

SceneHandle SceneHandle::Load(Engine& engine, const std::string& key) {
    SceneHandle h;
    h.engine_ = &engine;
    h.key_ = key;
    h.op_ = engine.scenes().LoadSceneAsync(key, LoadSceneMode::Additive);
    h.scene_ = std::make_shared<Scene*>(nullptr);
    Engine* e = &engine;
    // The callback holds the slot, not the handle, which may be moved or gone by the time the load
    // completes.
    std::shared_ptr<Scene*> slot = h.scene_;
    if (h.op_)
        h.op_->OnCompleted([e, key, slot](AsyncOperation& op) {
            if (op.succeeded()) *slot = Newest(*e, key);
        });
    return h;
}

void SceneHandle::OnCompleted(std::function<void(bool)> fn) {
    if (!op_) return;
    op_->OnCompleted([fn = std::move(fn)](AsyncOperation& op) { fn(op.succeeded()); });
}

void SceneHandle::Unload(std::function<void()> onDone) {
    Engine* e = engine_;
    std::string key = key_;
    // Worked out before op_ is reset, since the answer depends on it.
    bool loaded = op_ && op_->isDone() && op_->succeeded();
    op_.reset();
    Scene* scene = loaded && scene_ ? *scene_ : nullptr;
    scene_.reset();
    if (!scene) {
        if (onDone) onDone();
        return;
    }
    AsyncOperationPtr unload = e->scenes().UnloadSceneAsync(scene);
    if (!unload) {
        if (onDone) onDone();
        return;
    }
    unload->OnCompleted([onDone = std::move(onDone)](AsyncOperation&) {
        if (onDone) onDone();
    });
}

void SceneHandle::Release() {
    if (!op_ || !engine_) {
        op_.reset();
        return;
    }
    Engine* e = engine_;
    std::shared_ptr<Scene*> slot = std::move(scene_);
    AsyncOperationPtr op = std::move(op_);
    op_.reset();
    // Reads the slot only when run, so for a pending load the callback from Load must have filled
    // it first.
    auto giveBack = [e, slot](AsyncOperation& done) {
        if (!done.succeeded() || !slot || !*slot) return;
        e->scenes().UnloadSceneAsync(*slot);
    };
    if (op->isDone()) {
        giveBack(*op);
        return;
    }
    op->OnCompleted(giveBack);
}

}  // namespace engine
