#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/MainThreadDispatcher.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/routine/InvokeScheduler.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/PackedResources.h"
#include "engine/storage/PreferenceStore.h"

namespace engine {

// The platform layer's root: it owns time, scenes, routines, delayed calls and the frame systems, and runs
// one frame for both front ends. One engine lives at a time; Engine::Current() answers it.
class Engine {
public:
    struct Options {
        uint32_t seed = 12345u;
        bool virtualClock = true;  // false: the clock follows the machine's calendar time
        // The app's data folder (preference store, saved files). Empty: a fresh temporary folder.
        std::string dataFolder;
    };

    Engine();
    explicit Engine(Options options);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine* Current();

    // One frame: input, first-frame steps, fixed steps, per-frame and late hooks, routines, delayed calls,
    // systems, scene loads and main-thread continuations.
    void Frame(double realDt);
    void RunFrames(int count, double dt = 1.0 / 60.0);
    void RunSeconds(double seconds, double dt = 1.0 / 60.0);

    Time& time() { return time_; }
    const Time& time() const { return time_; }
    Clock& clock() { return clock_; }
    Screen& screen() { return screen_; }
    PreferenceStore& prefs() { return *prefs_; }
    DataFolder& data() { return *data_; }
    PackedResources& resources() { return resources_; }
    Random& random() { return random_; }
    MainThreadDispatcher& dispatcher() { return dispatcher_; }
    SceneManager& scenes() { return *scenes_; }
    SceneRegistry& sceneBuilders() { return sceneBuilders_; }
    TemplateRegistry& templates() { return templates_; }
    RoutineScheduler& routines() { return routines_; }
    InvokeScheduler& invokes() { return invokes_; }

    // A frame system, created on first use.
    template <typename T>
    T& System() {
        if (T* s = FindSystem<T>()) return *s;
        auto owned = std::make_unique<T>();
        T* raw = owned.get();
        AddSystem(typeid(T), std::move(owned));
        return *raw;
    }
    template <typename T>
    T* FindSystem() const {
        // By the type's identity first (one comparison a system); by name only when that finds nothing.
        const std::type_info* info = &typeid(T);
        for (auto& e : systems_)
            if (e.info == info) return static_cast<T*>(e.system.get());
        for (auto& e : pendingSystems_)
            if (e.info == info) return static_cast<T*>(e.system.get());
        for (auto& e : systems_)
            if (e.type == std::type_index(typeid(T))) return static_cast<T*>(e.system.get());
        for (auto& e : pendingSystems_)
            if (e.type == std::type_index(typeid(T))) return static_cast<T*>(e.system.get());
        return nullptr;
    }

    // Objects. A new object goes to the active scene, or the persistent scene when none is loaded.
    SceneObject* CreateObject(std::string name, Transform* parent = nullptr);
    SceneObject* Instantiate(const std::string& templatePath, Transform* parent = nullptr);
    SceneObject* Instantiate(const TemplateRegistry::Factory& factory, Transform* parent = nullptr);
    // Marks the object (or component) destroyed at once and releases it after the current phase.
    void Destroy(Object* target, float delaySeconds = 0.0f);
    void DestroyImmediate(Object* target);
    void DontDestroyOnLoad(SceneObject* object);

    template <typename T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (Scene* s : scenes_->AllScenes())
            for (SceneObject* root : s->GetRootGameObjects()) {
                auto found = root->GetComponentsInChildren<T>(includeInactive);
                out.insert(out.end(), found.begin(), found.end());
            }
        return out;
    }
    template <typename T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (Scene* s : scenes_->AllScenes())
            for (SceneObject* root : s->GetRootGameObjects())
                if (T* t = root->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    // An active object by name, or by a path from a root such as "Canvas/UIGameWin/BtnHome".
    SceneObject* Find(std::string_view nameOrPath) const;
    std::vector<SceneObject*> FindGameObjectsWithTag(const std::string& tag) const;

    // Application events, sent to every active component.
    void SetApplicationPaused(bool paused);
    void SetApplicationFocus(bool focused);
    void Quit();
    bool quitRequested() const { return quitRequested_; }

    // While a batch is open, Awake and OnEnable of new objects wait until it closes, so that a scene or a
    // template is complete before its components wake up.
    void BeginActivationBatch();
    void EndActivationBatch();

    // Releases everything marked destroyed. Runs after each phase of the frame.
    void Flush();

    // --- Used by scene objects and components ---
    void RefreshActivation(SceneObject* object);
    void RefreshComponent(Component* component);
    // A scene going away while a flush is open: its lists are freed with it.
    void ForgetReleasedIn(const Scene* scene);
    // A component, child or parent was given to or taken from an object already destroyed.
    void NoteDeadTreeEdited();
    int liveComponentCount() const;
    // Frees at once what is left of an unloaded scene's objects (otherwise freed over the next frames), for a
    // caller that wants the memory back now.
    void FreeAllReleased() { FreeReleased(SIZE_MAX); }
    // A flush for a scene's unload: the objects it releases are freed over the next frames.
    void FlushUnloaded();

private:
    friend class Component;
    struct SystemEntry {
        std::type_index type;
        const std::type_info* info;
        std::unique_ptr<EngineSystem> system;
    };
    struct DelayedDestroy {
        Ref<Object> target;
        double at;
    };
    void AddSystem(const std::type_info& type, std::unique_ptr<EngineSystem> system);
    void InsertSystem(SystemEntry entry);
    template <typename Fn>
    void ForEachSystem(Fn fn);
    // The frame systems every app has from the start (platform services, tweens, ...).
    void InstallDefaultSystems();
    void ApplyActive(SceneObject* object, bool active);
    void ApplyComponent(Component* c, bool objectActive);
    void AddLive(Component* c);
    void RemoveLive(Component* c);
    void CompactLive();
    void MarkDeadRecursive(SceneObject* object);
    // A list that lost finalized objects: a parent's children or a scene's roots.
    struct Container {
        SceneObject* parent;
        Scene* scene;
    };
    // A destroyed object or component waiting for the flush, with the range of doomedHooks_ its destroy
    // marked.
    struct Doomed {
        Object* target;
        uint32_t hooksBegin, hooksEnd;
    };
    void Finalize(const Doomed& doomed);
    void FinalizeHooks(SceneObject* object);
    void FinalizeComponentHooks(Component* c);
    static bool WithinFinalized(const SceneObject* object);
    // Takes the objects finalized since the last release out of their lists and frees them (an unload's are
    // kept for FreeReleased).
    void ReleaseFinalized();
    // Frees up to `budget` of the objects an unload left, each tree children first.
    void FreeReleased(size_t budget);
    void RunStarts();
    template <typename Fn>
    void ForEachInPhase(int phase, Fn fn);

    Time time_;
    std::unique_ptr<DataFolder> data_;
    std::unique_ptr<PreferenceStore> prefs_;
    PackedResources resources_;
    Clock clock_;
    Screen screen_;
    Random random_;
    MainThreadDispatcher dispatcher_;
    SceneRegistry sceneBuilders_;
    TemplateRegistry templates_;
    RoutineScheduler routines_;
    InvokeScheduler invokes_;
    std::vector<SystemEntry> systems_;
    std::vector<SystemEntry> pendingSystems_;
    int systemPass_ = 0;
    std::unique_ptr<SceneManager> scenes_;

    std::vector<Component*> live_;
    // Per-frame hook lists (fixed step, update, late update), in the order components became live.
    std::vector<Component*> phases_[3];
    std::unordered_map<const std::type_info*, uint8_t> noHookTypes_;  // phases whose hook a type leaves empty
    bool liveHoles_ = false;
    int iterating_ = 0;
    std::vector<Ref<Component>> startQueue_;
    std::vector<Doomed> destroyQueue_;
    // Components marked by the queued destroys, each destroyed subtree's in the order its destroy hooks
    // run (children first), so the flush runs them without walking the tree again.
    std::vector<Component*> doomedHooks_;
    // A component, child or parent change was made to a destroyed object before the flush: the flush walks
    // the destroyed trees for their hooks instead.
    bool deadTreeEdited_ = false;
    std::vector<Container> released_;
    // Finalized trees of unloaded scenes waiting to be freed, the next on top.
    std::vector<std::unique_ptr<SceneObject>> toFree_;
    bool freeLater_ = false;
    int flushDepth_ = 0;
    std::vector<DelayedDestroy> delayedDestroys_;
    int batchDepth_ = 0;
    // Objects and components waiting for the batch's end, in creation order; the flag tells which is which.
    struct PendingActivation {
        Ref<Object> target;
        bool sceneObject;
    };
    std::vector<PendingActivation> batchQueue_;
    std::vector<Ref<Object>> activationStack_;  // handles the activation walk goes over, level by level
    uint32_t activationPass_ = 0;  // stamps the objects each batch's activation has already applied
    double fixedAccumulator_ = 0.0;
    bool quitRequested_ = false;
    bool shuttingDown_ = false;
    std::string temporaryFolder_;  // removed at shutdown when the engine made it
};

}  // namespace engine
