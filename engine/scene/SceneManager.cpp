/*
 * Queues scene loads and unloads and carries them out one at a time as ProcessPending is called.
 * Loads go through Build, which fills a new scene with its registered builder; unloads go through
 * Unload, which destroys the roots and then drops the scene. LoadSceneImmediate calls Build
 * directly and skips the queue. scenes_ owns the loaded scenes, and active_ points at one of them
 * or is null when there are none.
 */
#include "engine/scene/SceneManager.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

// The persistent scene stays outside scenes_, so lookups, single loads and Unload never reach it.
// Its handle -1 cannot match a loaded scene, whose handles count up from 1.
SceneManager::SceneManager(Engine& engine)
    : engine_(engine), persistent_(std::make_unique<Scene>(engine, "DontDestroyOnLoad", -1, -1)) {
    persistent_->loaded_ = true;
}

SceneManager::~SceneManager() = default;

void SceneManager::Shutdown() {
    // Operations still queued are dropped without Complete being called on them.
    pending_.clear();
    for (auto it = scenes_.rbegin(); it != scenes_.rend(); ++it)
        for (SceneObject* root : (*it)->GetRootGameObjects()) engine_.Destroy(root);
    for (SceneObject* root : persistent_->GetRootGameObjects()) engine_.Destroy(root);
    // The flush comes before scenes_ is cleared because objects hold plain pointers to their
    // scene.
    engine_.Flush();
    scenes_.clear();
    active_ = nullptr;
}

AsyncOperationPtr SceneManager::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
    auto op = std::make_shared<AsyncOperation>();
    pending_.push_back({Pending::Load, name, 0, mode, latencyFrames_, op});
    return op;
}

AsyncOperationPtr SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
    const std::string* name = engine_.sceneBuilders().NameAt(buildIndex);
    // An unknown index becomes a name such as "#7", so the load fails later in Build like any
    // unknown name, and the caller still gets an operation.
    std::string missing = "#";
    missing.append(std::to_string(buildIndex));
    return LoadSceneAsync(name ? *name : missing, mode);
}

AsyncOperationPtr SceneManager::UnloadSceneAsync(Scene* scene) {
    auto op = std::make_shared<AsyncOperation>();
    // The handle is kept instead of the pointer, since the scene may be gone when the turn comes.
    // A null scene stores 0, which no loaded scene has, so the operation completes as failed.
    pending_.push_back({Pending::Unload, scene ? scene->name() : "", scene ? scene->handle() : 0,
                        LoadSceneMode::Additive, latencyFrames_, op});
    return op;
}

AsyncOperationPtr SceneManager::UnloadSceneAsync(const std::string& name) {
    // The name is looked up now, so a scene whose load is still queued is not found.
    return UnloadSceneAsync(GetSceneByName(name));
}

Scene* SceneManager::GetSceneAt(int index) const {
    if (index < 0 || index >= sceneCount()) return nullptr;
    return scenes_[static_cast<size_t>(index)].get();
}

Scene* SceneManager::GetSceneByName(const std::string& name) const {
    for (auto& s : scenes_)
        if (s->name() == name) return s.get();
    return nullptr;
}

Scene* SceneManager::GetSceneByBuildIndex(int buildIndex) const {
    for (auto& s : scenes_)
        if (s->buildIndex() == buildIndex) return s.get();
    return nullptr;
}

Scene* SceneManager::GetActiveScene() const {
    return active_;
}

bool SceneManager::SetActiveScene(Scene* scene) {
    for (auto& s : scenes_)
        if (s.get() == scene) {
            active_ = scene;
            return true;
        }
    return false;
}

void SceneManager::DontDestroyOnLoad(SceneObject* root) {
    if (!root || !root->IsAlive()) return;
    if (root->parentObject()) {
        Log::Warning("DontDestroyOnLoad only works for root objects.");
        return;
    }
    Scene* from = root->scene();
    if (from == persistent_.get() || !from) return;
    auto& list = from->roots_;
    auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == root; });
    if (it == list.end()) return;
    // Ownership is taken out before the erase, which would otherwise destroy the object.
    std::unique_ptr<SceneObject> owned = std::move(*it);
    list.erase(it);
    persistent_->roots_.push_back(std::move(owned));
    std::vector<SceneObject*> stack{root};
    while (!stack.empty()) {
        SceneObject* o = stack.back();
        stack.pop_back();
        o->scene_ = persistent_.get();
        for (auto& ch : o->children_) stack.push_back(ch.get());
    }
}

std::vector<Scene*> SceneManager::AllScenes() const {
    std::vector<Scene*> out;
    for (auto& s : scenes_) out.push_back(s.get());
    out.push_back(persistent_.get());
    return out;
}

void SceneManager::SetFailingScene(const std::string& name, bool failing) {
    if (failing) {
        failing_.insert(name);
    } else {
        failing_.erase(name);
    }
}

Scene* SceneManager::LoadSceneImmediate(const std::string& name, LoadSceneMode mode) {
    return Build(name, mode);
}

Scene* SceneManager::Build(const std::string& name, LoadSceneMode mode) {
    const SceneRegistry::Builder* builder = engine_.sceneBuilders().Find(name);
    // Checked before anything is unloaded, so a failed single load leaves the current scenes in
    // place.
    if (!builder || failing_.count(name)) {
        Log::Error("Scene '" + name + "' could not be loaded.");
        return nullptr;
    }
    if (mode == LoadSceneMode::Single) {
        // Unload erases from scenes_, so the loop runs over a copy.
        std::vector<Scene*> old;
        for (auto& s : scenes_) old.push_back(s.get());
        for (Scene* s : old) Unload(s);
    }
    auto scene =
        std::make_unique<Scene>(engine_, name, nextHandle_++, engine_.sceneBuilders().BuildIndexOf(name));
    Scene* raw = scene.get();
    scenes_.push_back(std::move(scene));
    if (!active_) active_ = raw;
    // Objects the builder creates go to the scene being built.
    Scene* previousActive = active_;
    active_ = raw;
    engine_.BeginActivationBatch();
    (*builder)(*raw);
    raw->loaded_ = true;
    engine_.EndActivationBatch();
    active_ = (mode == LoadSceneMode::Single) ? raw : previousActive;
    // An additive load keeps the active scene unless none was set.
    if (!active_ || !GetSceneByName(active_->name())) active_ = raw;
    // A copy lets a callback add or remove handlers without disturbing this loop.
    auto callbacks = sceneLoaded;
    for (auto& cb : callbacks) cb(raw, mode);
    return raw;
}

void SceneManager::Unload(Scene* scene) {
    auto find = [&] {
        return std::find_if(scenes_.begin(), scenes_.end(), [&](auto& p) { return p.get() == scene; });
    };
    if (find() == scenes_.end()) return;
    for (SceneObject* root : scene->GetRootGameObjects()) engine_.Destroy(root);
    engine_.FlushUnloaded();
    scene->loaded_ = false;
    // Searched again because code run by the destruction may have changed scenes_ and left the
    // earlier iterator invalid.
    auto it = find();
    if (it == scenes_.end()) return;
    // Keeps the scene alive until the callbacks return; the pointer they receive dangles after
    // that.
    std::unique_ptr<Scene> owned = std::move(*it);
    scenes_.erase(it);
    if (active_ == scene) active_ = scenes_.empty() ? nullptr : scenes_.front().get();
    auto callbacks = sceneUnloaded;
    for (auto& cb : callbacks) cb(owned.get());
}

void SceneManager::ProcessPending() {
    // Operations finish one by one, in the order asked for; each waits for its latency.
    size_t i = 0;
    while (i < pending_.size()) {
        Pending& p = pending_[i];
        // Only the front entry counts down. With latency 3, two loads queued together finish on
        // the third and sixth calls. A load whose activation is withheld also holds back
        // everything behind it.
        if (--p.framesLeft > 0 || (p.kind == Pending::Load && !p.op->allowSceneActivation)) {
            if (p.kind == Pending::Load) p.op->SetProgress(0.9f);
            break;
        }
        // Moved out and erased first, since builders and callbacks may queue more operations and
        // reallocate pending_, which would invalidate p.
        Pending done = std::move(p);
        pending_.erase(pending_.begin() + static_cast<long>(i));
        bool ok = false;
        if (done.kind == Pending::Load) {
            ok = Build(done.name, done.mode) != nullptr;
        } else {
            Scene* target = nullptr;
            for (auto& s : scenes_)
                if (s->handle() == done.sceneHandle) target = s.get();
            if (target) {
                Unload(target);
                ok = true;
            } else {
                Log::Error("Unload: the scene '" + done.name + "' is not loaded.");
            }
        }
        done.op->Complete(ok);
        // One operation per frame keeps loads and unloads observable in between.
        break;
    }
}

}  // namespace engine
