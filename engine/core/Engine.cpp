#include "engine/core/Engine.h"

#include <algorithm>
#include <filesystem>
#include <random>

#include "engine/core/Log.h"
#include "engine/core/WakeBatch.h"
#include "engine/sdk/PlatformServices.h"
#include "engine/sdk/platform/JsonLinesFile.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/EventSystem.h"

namespace engine {
namespace {
Engine* g_current = nullptr;
constexpr int kMaxFixedStepsPerFrame = 20;
// The objects of an unloaded scene are freed over the next frames, this many a frame, so that the frame that
// leaves a scene does not also pay for freeing all of it.
constexpr size_t kFreedPerFrame = 128;
}  // namespace

Engine::Engine() : Engine(Options{}) {}

namespace {
// Only builds a path. The two random numbers make it unlikely that engines running side by side
// share a folder.
std::string TemporaryDataFolder() {
    std::random_device rd;
    auto path =
        std::filesystem::temp_directory_path() / ("mg-data-" + std::to_string(rd()) + std::to_string(rd()));
    return path.string();
}
}  // namespace

// Members are built in the order the class declares them, not the order written here: time_ comes
// before the schedulers that take it, and data_ before prefs_, whose file lies inside it.
// SceneManager receives the engine while members declared after scenes_, such as live_ and
// destroyQueue_, are not yet constructed.
Engine::Engine(Options options)
    : data_(std::make_unique<DataFolder>(options.dataFolder.empty() ? TemporaryDataFolder()
                                                                    : options.dataFolder)),
      prefs_(PreferenceStore::Open(data_->PathOf("prefs.db"))),
      random_(options.seed),
      routines_(time_),
      invokes_(time_),
      scenes_(std::make_unique<SceneManager>(*this)) {
    // Stays empty when the caller named a folder, which is how the destructor knows not to delete
    // the caller's data.
    if (options.dataFolder.empty()) temporaryFolder_ = data_->Root();
    // A constant starting moment gives each virtual-clock run the same calendar time at its first
    // frame; Frame advances it from there.
    if (options.virtualClock) clock_.SetUtcNow(DateTime(2026, 1, 1, 12, 0, 0));
    if (g_current) Log::Warning("A second engine was created; it becomes the current one.");
    // Set before the default systems are created, so their constructors can already reach this
    // engine through Current().
    g_current = this;
    InstallDefaultSystems();
}

void Engine::InstallDefaultSystems() {
    System<PlatformServices>();
    System<TweenManager>();
    RegisterTweenAnimationBuilders();
    EventSystem::Install(*this);
}

Engine::~Engine() {
    shuttingDown_ = true;
    scenes_->Shutdown();  // objects get their disable and destroy hooks while everything still exists
    Flush();
    FreeAllReleased();
    scenes_.reset();
    systems_.clear();
    prefs_.reset();
    // The stand-ins' records are written by a thread of the process: once this engine is gone its files are
    // whole, so a later engine (or whoever removes the folder) never races a late line into them.
    sdk::JsonLinesFile::FlushAll();
    if (!temporaryFolder_.empty()) {
        std::error_code ec;
        std::filesystem::remove_all(temporaryFolder_, ec);
    }
    if (g_current == this) g_current = nullptr;
}

Engine* Engine::Current() {
    return g_current;
}

// Passes may nest. Only the outermost one merges pendingSystems_, so systems_ keeps its size and
// order while an index walks it.
template <typename Fn>
void Engine::ForEachSystem(Fn fn) {
    // Systems created during the pass join after it.
    ++systemPass_;
    for (size_t i = 0; i < systems_.size(); ++i) fn(*systems_[i].system);
    --systemPass_;
    if (systemPass_ == 0 && !pendingSystems_.empty()) {
        auto pending = std::move(pendingSystems_);
        pendingSystems_.clear();
        for (auto& e : pending) InsertSystem(std::move(e));
    }
}

void Engine::AddSystem(const std::type_info& type, std::unique_ptr<EngineSystem> system) {
    // Inserting during a pass could shift entries under the running index, calling one system
    // twice. The parked system is still usable at once, because FindSystem searches
    // pendingSystems_ too.
    if (systemPass_ > 0) {
        pendingSystems_.push_back(SystemEntry{std::type_index(type), &type, std::move(system)});
        return;
    }
    InsertSystem(SystemEntry{std::type_index(type), &type, std::move(system)});
}

void Engine::InsertSystem(SystemEntry entry) {
    int order = entry.system->Order();
    // Finds the first entry with a strictly greater order, so equal orders keep their creation
    // order. Adding a 10 to orders 0, 10, 10, 20 places it at index 3, just before the 20.
    auto it = std::find_if(systems_.begin(), systems_.end(),
                           [&](const SystemEntry& e) { return e.system->Order() > order; });
    systems_.insert(it, std::move(entry));
}

// ---------------------------------------------------------------- frame

template <typename Fn>
void Engine::ForEachInPhase(int phase, Fn fn) {
    // A count above zero makes CompactLive return early. Components that go away during the pass
    // leave null slots, and the index stays valid.
    ++iterating_;
    std::vector<Component*>& list = phases_[phase];
    // One bit per phase, matching defaultHooks_ and noHookTypes_: phase 2 gives 1 << 2 = 4.
    const uint8_t bit = static_cast<uint8_t>(1u << phase);
    size_t count = list.size();   // components that join during the pass start on the next
    constexpr size_t kAhead = 8;  // components live apart on the heap: fetch a few ahead of the walk
    for (size_t i = 0; i < count; ++i) {
        // Slots can be null holes, so they are checked first. The prefetches are only hints and
        // don't fault if the second address lies past the object.
        if (i + kAhead < count && list[i + kAhead]) {
            // The object header and the component's own fields sit on two cache lines.
            const char* ahead = reinterpret_cast<const char*>(list[i + kAhead]);
            __builtin_prefetch(ahead);
            __builtin_prefetch(ahead + 64);
        }
        Component* c = list[i];
        // A component is live from the moment it is enabled, but gets no phase hooks until
        // RunStarts has called its Start.
        if (!c || !c->started_) continue;
        fn(c);
        // The empty base hook ran: the type has nothing to do in this phase, so its components leave it.
        if (list[i] == c && (c->defaultHooks_ & bit)) {
            // Remembered per concrete type, so AddLive leaves later components of this type out of
            // the phase from the beginning. The list[i] == c test comes before any use of c,
            // because the hook may have destroyed it and RemoveLive would then have cleared the
            // slot.
            noHookTypes_[&typeid(*c)] |= bit;
            list[i] = nullptr;
            c->phaseIndex_[phase] = -1;
            liveHoles_ = true;
        }
    }
    --iterating_;
    CompactLive();
}

void Engine::RunStarts() {
    if (startQueue_.empty()) return;
    std::vector<Ref<Component>> queue;
    // Swapping empties the member first, so components enabled by a Start call join a fresh queue
    // and wait for the next frame instead of growing the list being walked.
    queue.swap(startQueue_);
    for (auto& ref : queue) {
        Component* c = ref.get();
        if (!c) continue;
        c->startQueued_ = false;
        // A component disabled while waiting is dropped with startQueued_ already cleared, so
        // enabling it again queues it anew.
        if (c->started_ || !c->enabledInHierarchy_) continue;
        // Holds back a component enabled by a pass earlier in this same frame. If a system's Input
        // in frame 8 sends an application event and a component wakes during it, its startFrame_
        // is 9 and it is put back until then.
        if (c->startFrame_ > time_.frameCount) {
            c->startQueued_ = true;
            startQueue_.push_back(ref);
            continue;
        }
        // Set before the call, so a Start that disables and re-enables its own component doesn't
        // queue it a second time.
        c->started_ = true;
        c->Start();
    }
    Flush();
}

void Engine::Frame(double realDt) {
    // The background writers this frame hands work to are woken when it ends.
    WakeBatch::Scope wakes;
    if (!toFree_.empty()) FreeReleased(kFreedPerFrame);
    if (realDt < 0) realDt = 0;
    float u = static_cast<float>(std::min(realDt, static_cast<double>(time_.maximumDeltaTime)));
    float d = u * time_.timeScale;
    ++time_.frameCount;
    time_.unscaledDeltaTime = u;
    time_.deltaTime = d;
    time_.unscaledTime += u;
    time_.time += d;
    time_.realtimeSinceStartup += realDt;
    clock_.Tick(u);

    ForEachSystem([&](EngineSystem& s) { s.Input(*this); });
    Flush();
    RunStarts();

    // Fixed steps on scaled time.
    fixedAccumulator_ += d;
    int steps = 0;
    const double fixedDt = time_.fixedDeltaTime;
    while (fixedAccumulator_ + 1e-7 >= fixedDt && steps < kMaxFixedStepsPerFrame) {
        fixedAccumulator_ -= fixedDt;
        ++steps;
        time_.inFixedStep = true;
        time_.fixedTime += fixedDt;
        float savedDelta = time_.deltaTime;
        time_.deltaTime = time_.fixedDeltaTime;
        ForEachInPhase(Component::kFixedPhase, [](Component* c) { c->FixedUpdate(); });
        Flush();
        ForEachSystem([&](EngineSystem& s) { s.FixedStep(*this, time_.fixedDeltaTime); });
        Flush();
        routines_.RunFixed();
        Flush();
        time_.deltaTime = savedDelta;
        time_.inFixedStep = false;
    }
    if (steps == kMaxFixedStepsPerFrame) fixedAccumulator_ = 0.0;

    ForEachInPhase(Component::kUpdatePhase, [](Component* c) { c->Update(); });
    Flush();
    routines_.RunFrame();
    Flush();
    invokes_.Run();
    if (!delayedDestroys_.empty()) {
        std::vector<DelayedDestroy> due;
        for (size_t i = 0; i < delayedDestroys_.size();) {
            if (time_.time + 1e-9 >= delayedDestroys_[i].at) {
                due.push_back(std::move(delayedDestroys_[i]));
                delayedDestroys_.erase(delayedDestroys_.begin() + static_cast<long>(i));
            } else {
                ++i;
            }
        }
        for (auto& dd : due)
            if (Object* o = dd.target.get()) Destroy(o);
    }
    Flush();
    ForEachSystem([&](EngineSystem& s) { s.Update(*this, d, u); });
    Flush();

    ForEachInPhase(Component::kLatePhase, [](Component* c) { c->LateUpdate(); });
    Flush();
    ForEachSystem([&](EngineSystem& s) { s.LateUpdate(*this, d, u); });
    Flush();
    routines_.RunEndOfFrame();
    Flush();

    scenes_->ProcessPending();
    Flush();
    dispatcher_.Pump(u);
    Flush();
    ForEachSystem([&](EngineSystem& s) { s.EndFrame(*this); });
    Flush();
}

void Engine::RunFrames(int count, double dt) {
    for (int i = 0; i < count; ++i) Frame(dt);
}

void Engine::RunSeconds(double seconds, double dt) {
    // Rounds to the nearest frame count and runs at least one: 0.001 s at 1/60 gives 0.06 + 0.5,
    // truncated to 0, and so one frame. dt must be above zero.
    int frames = static_cast<int>(seconds / dt + 0.5);
    RunFrames(frames < 1 ? 1 : frames, dt);
}

// ---------------------------------------------------------------- objects

SceneObject* Engine::CreateObject(std::string name, Transform* parent) {
    if (parent) return parent->gameObject()->CreateChild(std::move(name));
    Scene* scene = scenes_->GetActiveScene();
    if (!scene) scene = scenes_->persistentScene();
    return scene->CreateObject(std::move(name));
}

SceneObject* Engine::Instantiate(const std::string& templatePath, Transform* parent) {
    const TemplateRegistry::Factory* f = templates_.Find(templatePath);
    if (!f) {
        Log::Error("No template at '" + templatePath + "'.");
        return nullptr;
    }
    return Instantiate(*f, parent);
}

SceneObject* Engine::Instantiate(const TemplateRegistry::Factory& factory, Transform* parent) {
    // Batches nest, so a factory that instantiates further templates only raises the depth, and
    // nothing wakes until the outermost call ends.
    BeginActivationBatch();
    SceneObject* obj = factory(*this, parent);
    EndActivationBatch();
    return obj;
}

void Engine::DontDestroyOnLoad(SceneObject* object) {
    scenes_->DontDestroyOnLoad(object);
}

SceneObject* Engine::Find(std::string_view path) const {
    // Without a slash, first is the whole text and the search goes by name.
    // "Canvas/UIGameWin/BtnHome" instead matches roots named "Canvas" and asks their transform for
    // "UIGameWin/BtnHome". A root without an active match doesn't end the search.
    size_t slash = path.find('/');
    std::string_view first = path.substr(0, slash);
    for (Scene* s : scenes_->AllScenes()) {
        for (SceneObject* root : s->GetRootGameObjects()) {
            if (!root->activeInHierarchy()) continue;
            if (slash != std::string_view::npos) {
                if (root->name() != first) continue;
                Transform* t = root->transform()->Find(path.substr(slash + 1));
                if (t && t->gameObject()->activeInHierarchy()) return t->gameObject();
                continue;
            }
            // By name anywhere among active objects, depth first.
            std::vector<SceneObject*> stack{root};
            while (!stack.empty()) {
                SceneObject* o = stack.back();
                stack.pop_back();
                if (!o->IsAlive() || !o->activeInHierarchy()) continue;
                if (o->name() == path) return o;
                // Pushed in reverse so the first child is popped first, which makes the earliest
                // object in hierarchy order win.
                for (auto it = o->children().rbegin(); it != o->children().rend(); ++it)
                    stack.push_back(it->get());
            }
        }
    }
    return nullptr;
}

std::vector<SceneObject*> Engine::FindGameObjectsWithTag(const std::string& tag) const {
    std::vector<SceneObject*> out;
    for (Scene* s : scenes_->AllScenes())
        for (SceneObject* root : s->GetRootGameObjects()) {
            std::vector<SceneObject*> stack{root};
            while (!stack.empty()) {
                SceneObject* o = stack.back();
                stack.pop_back();
                // Skipping an inactive object also skips everything below it, as its children are
                // never pushed.
                if (!o->IsAlive() || !o->activeInHierarchy()) continue;
                if (o->tag() == tag) out.push_back(o);
                for (auto it = o->children().rbegin(); it != o->children().rend(); ++it)
                    stack.push_back(it->get());
            }
        }
    return out;
}

// ---------------------------------------------------------------- activation

void Engine::BeginActivationBatch() {
    ++batchDepth_;
}

void Engine::EndActivationBatch() {
    // A close without a matching open is ignored rather than taking the depth below zero.
    if (batchDepth_ == 0) return;
    if (--batchDepth_ > 0) return;
    // The depth is already zero here, so hooks that change activation apply it directly. A hook
    // that instantiates runs its own batch inside this loop and advances activationPass_. Later
    // entries may then be walked again, but ApplyComponent calls hooks only where the state
    // differs.
    while (!batchQueue_.empty()) {
        std::vector<PendingActivation> queue;
        queue.swap(batchQueue_);
        // Objects come in creation order, parents first: a parent's pass brings its whole tree up to date,
        // so an object or component that pass already reached is passed over instead of walked again.
        // (Whatever a hook changes after that is applied at once, outside the batch.)
        if (++activationPass_ == 0) activationPass_ = 1;
        for (auto& pending : queue) {
            Object* o = pending.target.get();
            if (!o) continue;
            if (pending.sceneObject) {
                auto* so = static_cast<SceneObject*>(o);
                if (so->appliedPass_ != activationPass_) ApplyActive(so, so->activeInHierarchy());
            } else {
                auto* c = static_cast<Component*>(o);
                SceneObject* owner = c->gameObject();
                if (owner && owner->appliedPass_ != activationPass_)
                    ApplyComponent(c, owner->activeInHierarchy());
            }
        }
    }
}

void Engine::RefreshActivation(SceneObject* object) {
    if (!object || !object->IsAlive()) return;
    if (batchDepth_ > 0) {
        // Held as a Ref, so an object destroyed before the batch closes is skipped instead of
        // being woken.
        batchQueue_.push_back({Ref<Object>(object), true});
        return;
    }
    ApplyActive(object, object->activeInHierarchy());
}

void Engine::RefreshComponent(Component* component) {
    if (!component || !component->IsAlive() || !component->gameObject()) return;
    if (batchDepth_ > 0) {
        batchQueue_.push_back({Ref<Object>(component), false});
        return;
    }
    ApplyComponent(component, component->gameObject()->activeInHierarchy());
}

// Brings one component in line with its object's state. Each flag is set before its hook is
// called, so a hook that triggers another refresh finds the new state and doesn't repeat itself.
// Awake runs once, and even when enabled_ is false.
void Engine::ApplyComponent(Component* c, bool objectActive) {
    if (!c->IsAlive()) return;
    if (objectActive) {
        if (!c->awoken_) {
            c->awoken_ = true;
            c->Awake();
            // Awake may have destroyed the component or deactivated its object; going on would
            // call OnEnable on something no longer active.
            if (!c->IsAlive() || !c->gameObject()->activeInHierarchy()) return;
        }
        if (c->enabled_ && !c->enabledInHierarchy_) {
            c->enabledInHierarchy_ = true;
            AddLive(c);
            c->OnEnable();
            if (c->IsAlive() && !c->started_ && !c->startQueued_) {
                c->startQueued_ = true;
                // Components that wake during a frame's passes start in the next frame's first-frame phase.
                c->startFrame_ = time_.frameCount + (iterating_ > 0 ? 1 : 0);
                startQueue_.emplace_back(c);
            }
        } else if (!c->enabled_ && c->enabledInHierarchy_) {
            c->enabledInHierarchy_ = false;
            RemoveLive(c);
            c->OnDisable();
        }
    } else if (c->enabledInHierarchy_) {
        c->enabledInHierarchy_ = false;
        RemoveLive(c);
        c->OnDisable();
    }
}

void Engine::ApplyActive(SceneObject* object, bool active) {
    if (!object->IsAlive()) return;
    object->appliedPass_ = activationPass_;
    // Hooks may add or destroy components and children: the walk goes over handles taken before it, on
    // one stack that every level of the walk shares (no lists made per object).
    const size_t base = activationStack_.size();
    // This object's handles take one block of the shared stack. With base 4, two components and
    // three children, components lie at 4 to 5, compEnd is 6, children at 6 to 8 and end is 9.
    // Deeper levels push above end and shrink back, and entries are read by index because growth
    // can move the storage.
    const size_t compEnd = base + object->components_.size();
    for (auto& c : object->components_) activationStack_.emplace_back(c.get());
    for (auto& ch : object->children_) activationStack_.emplace_back(ch.get());
    const size_t end = activationStack_.size();
    for (size_t i = base; i < compEnd; ++i) {
        auto* c = static_cast<Component*>(activationStack_[i].get());
        if (!c) continue;
        // The object's state is read again for each component, since an earlier component's hook
        // may have switched it off.
        ApplyComponent(c, active && object->activeInHierarchy());
        // Deactivating the object stops routines and invokes, whereas disabling only the component
        // goes through ApplyComponent and leaves them running. The handle is tested again because
        // OnDisable may have destroyed the component.
        if (!active && activationStack_[i] && c->scheduled_) {
            routines_.StopAll(c);
            invokes_.CancelAll(c);
        }
        if (!object->IsAlive()) {
            activationStack_.resize(base);
            return;
        }
    }
    for (size_t i = compEnd; i < end; ++i) {
        auto* child = static_cast<SceneObject*>(activationStack_[i].get());
        if (!child) continue;
        ApplyActive(child, active && child->activeSelf_ && object->activeInHierarchy());
    }
    activationStack_.resize(base);
}

void Engine::AddLive(Component* c) {
    // An index of -1 means the component is not in that list; here it keeps a component from being
    // added twice.
    if (c->liveIndex_ >= 0) return;
    c->liveIndex_ = static_cast<int>(live_.size());
    live_.push_back(c);
    // A phase whose hook the type leaves empty is skipped (known once one of its kind ran it).
    uint8_t skip = 0;
    if (!noHookTypes_.empty()) {
        auto it = noHookTypes_.find(&typeid(*c));
        if (it != noHookTypes_.end()) skip = it->second;
    }
    for (int p = 0; p < Component::kPhaseCount; ++p) {
        // A skip value of 5 has bits 0 and 2 set, so the component joins only phase 1.
        if (skip & (1u << p)) continue;
        c->phaseIndex_[p] = static_cast<int>(phases_[p].size());
        phases_[p].push_back(c);
    }
}

void Engine::RemoveLive(Component* c) {
    if (c->liveIndex_ < 0) return;
    // Leaves a hole rather than moving the last entry in, which would change the hook order and
    // disturb a running pass.
    live_[static_cast<size_t>(c->liveIndex_)] = nullptr;
    c->liveIndex_ = -1;
    for (int p = 0; p < Component::kPhaseCount; ++p) {
        if (c->phaseIndex_[p] < 0) continue;
        phases_[p][static_cast<size_t>(c->phaseIndex_[p])] = nullptr;
        c->phaseIndex_[p] = -1;
    }
    liveHoles_ = true;
}

void Engine::CompactLive() {
    if (!liveHoles_ || iterating_ > 0) return;
    size_t out = 0;
    for (size_t i = 0; i < live_.size(); ++i) {
        if (Component* c = live_[i]) {
            // Survivors slide down in order and their stored indices follow: [A, null, B] becomes
            // [A, B] and B's index goes from 2 to 1. A stale index would make RemoveLive clear
            // another component's slot.
            c->liveIndex_ = static_cast<int>(out);
            live_[out++] = c;
        }
    }
    live_.resize(out);
    for (int p = 0; p < Component::kPhaseCount; ++p) {
        std::vector<Component*>& list = phases_[p];
        out = 0;
        for (size_t i = 0; i < list.size(); ++i) {
            if (Component* c = list[i]) {
                c->phaseIndex_[p] = static_cast<int>(out);
                list[out++] = c;
            }
        }
        list.resize(out);
    }
    liveHoles_ = false;
}

int Engine::liveComponentCount() const {
    int n = 0;
    for (Component* c : live_)
        if (c) ++n;
    return n;
}

// ---------------------------------------------------------------- destroy

void Engine::MarkDeadRecursive(SceneObject* object) {
    // Children first, as the destroy hooks run: each marked component joins the hook list in that order.
    for (auto& ch : object->children_)
        if (ch->IsAlive()) MarkDeadRecursive(ch.get());
    for (auto& c : object->components_) {
        // A component destroyed on its own earlier has its own queue entry; recording it here as
        // well would run its hooks twice.
        if (c->IsAlive()) {
            // enabledInHierarchy_ is left set on purpose: FinalizeComponentHooks reads it later to
            // decide whether OnDisable is still owed.
            RemoveLive(c.get());
            c->MarkDead();
            doomedHooks_.push_back(c.get());
        }
    }
    object->MarkDead();
}

void Engine::Destroy(Object* target, float delaySeconds) {
    // Destroying something already marked does nothing, so each target is queued at most once.
    if (!target || !target->IsAlive()) return;
    if (delaySeconds > 0.0f) {
        delayedDestroys_.push_back({Ref<Object>(target), time_.time + delaySeconds});
        return;
    }
    // Start of this target's half-open range in doomedHooks_. With 4 entries present, an object
    // with one component and a child with two gets the range 4 to 7: the child's at 4 and 5, its
    // own at 6. A lone component has an empty range, as Finalize handles it directly.
    const auto first = static_cast<uint32_t>(doomedHooks_.size());
    if (auto* so = dynamic_cast<SceneObject*>(target)) {
        MarkDeadRecursive(so);
    } else if (auto* c = dynamic_cast<Component*>(target)) {
        RemoveLive(c);
        c->MarkDead();
    } else {
        return;
    }
    destroyQueue_.push_back({target, first, static_cast<uint32_t>(doomedHooks_.size())});
}

void Engine::DestroyImmediate(Object* target) {
    if (!target || !target->IsAlive()) return;
    Destroy(target);
    // Destroy queued it last.
    if (!destroyQueue_.empty() && destroyQueue_.back().target == target) {
        // Copied because hooks may queue more destroys and move the vector's storage. The nulled
        // entry stays in the queue, and Flush passes over it.
        Doomed doomed = destroyQueue_.back();
        destroyQueue_.back().target = nullptr;
        // Keeps a Flush called from a hook from freeing the object while it is still being
        // finalized. Inside an open flush, release is left to the outermost one.
        ++flushDepth_;
        Finalize(doomed);
        --flushDepth_;
        if (flushDepth_ == 0) ReleaseFinalized();
    }
}

void Engine::FinalizeComponentHooks(Component* c) {
    if (c->enabledInHierarchy_) {
        c->enabledInHierarchy_ = false;
        c->OnDisable();
    }
    // A component whose object was never active has had no Awake, so it gets no OnDestroy either.
    if (c->awoken_) c->OnDestroy();
    // Each list is walked whole: only for a component that ever started a routine or an invoke.
    if (c->scheduled_) {
        routines_.StopAll(c);
        invokes_.CancelAll(c);
    }
}

void Engine::FinalizeHooks(SceneObject* object) {
    for (auto& ch : object->children_)
        if (!ch->finalized_) FinalizeHooks(ch.get());  // a finalized child ran its hooks already
    for (auto& c : object->components_) FinalizeComponentHooks(c.get());
}

bool Engine::WithinFinalized(const SceneObject* object) {
    // Starts with the object itself, so it also answers true for one that is finalized directly.
    for (const SceneObject* p = object; p; p = p->parent_)
        if (p->finalized_) return true;
    return false;
}

void Engine::Finalize(const Doomed& doomed) {
    Object* target = doomed.target;
    if (auto* so = dynamic_cast<SceneObject*>(target)) {
        if (deadTreeEdited_) {
            // After an edit to a dead tree the recorded pointers may no longer match it, so the
            // hooks are found by walking the tree as it is now.
            FinalizeHooks(so);
        } else {
            // The components its destroy marked, in hook order; none of them can have been freed since.
            for (uint32_t i = doomed.hooksBegin; i < doomed.hooksEnd; ++i)
                FinalizeComponentHooks(doomedHooks_[i]);
        }
        // The object leaves its parent's or scene's list when the flush ends; until then it is dead and
        // marked, so queued entries inside it are passed over.
        so->finalized_ = true;
        released_.push_back(so->parent_ ? Container{so->parent_, nullptr} : Container{nullptr, so->scene_});
    } else if (auto* c = dynamic_cast<Component*>(target)) {
        FinalizeComponentHooks(c);
        SceneObject* owner = c->gameObject();
        auto& comps = owner->components_;
        auto it = std::find_if(comps.begin(), comps.end(), [&](auto& p) { return p.get() == c; });
        if (it != comps.end()) {
            // Takes ownership before the erase, so the destructor runs when components_ no longer
            // holds the entry.
            std::unique_ptr<Component> freed = std::move(*it);
            comps.erase(it);
        }
    }
}

void Engine::ReleaseFinalized() {
    if (released_.empty()) return;
    std::vector<Container> lists = std::move(released_);
    released_.clear();
    // Each list once; a list inside a released object goes with that object.
    std::vector<OwnedList<SceneObject>*> compact;
    for (const Container& c : lists) {
        if (c.parent) {
            if (c.parent->releaseMarked_ || WithinFinalized(c.parent)) continue;
            c.parent->releaseMarked_ = true;
            compact.push_back(&c.parent->children_);
        } else if (c.scene && !c.scene->releaseMarked_) {
            c.scene->releaseMarked_ = true;
            compact.push_back(&c.scene->roots_);
        }
    }
    for (const Container& c : lists) {
        if (c.parent) c.parent->releaseMarked_ = false;
        if (c.scene) c.scene->releaseMarked_ = false;
    }
    // Released objects are kept aside and freed after every list is compacted, in the order they were
    // held, so that destructors see consistent lists.
    std::vector<std::unique_ptr<SceneObject>> doomed;
    for (auto* list : compact) {
        auto keep = std::stable_partition(list->begin(), list->end(), [](auto& p) { return !p->finalized_; });
        for (auto it = keep; it != list->end(); ++it) doomed.push_back(std::move(*it));
        list->erase(keep, list->end());
    }
    if (!freeLater_) return;  // freed here, each tree children first
    // Kept for later, the first tree on top.
    for (auto it = doomed.rbegin(); it != doomed.rend(); ++it) toFree_.push_back(std::move(*it));
}

void Engine::FreeReleased(size_t budget) {
    // The trees are taken apart from the top of the stack in the order their own destruction frees them:
    // an object's children (the first on top) before the object, whose children are taken by then. A
    // destructor may release more objects meanwhile; they join on top.
    size_t freed = 0;
    while (!toFree_.empty() && freed < budget) {
        SceneObject* top = toFree_.back().get();
        if (top->children_.empty()) {
            std::unique_ptr<SceneObject> object = std::move(toFree_.back());
            toFree_.pop_back();
            object.reset();
            ++freed;
            continue;
        }
        OwnedList<SceneObject> children = std::move(top->children_);
        top->children_.clear();
        for (auto it = children.rbegin(); it != children.rend(); ++it) toFree_.push_back(std::move(*it));
    }
}

void Engine::FlushUnloaded() {
    freeLater_ = true;
    Flush();
    freeLater_ = false;
}

void Engine::ForgetReleasedIn(const Scene* scene) {
    // An entry left behind would point at lists freed with the scene.
    released_.erase(std::remove_if(released_.begin(), released_.end(),
                                   [&](const Container& c) {
                                       return c.scene == scene || (c.parent && c.parent->scene_ == scene);
                                   }),
                    released_.end());
}

void Engine::Flush() {
    ++flushDepth_;
    // Hooks may destroy more objects, so batches are taken until none are left. Swapping keeps
    // those additions out of the vector being walked.
    while (!destroyQueue_.empty()) {
        std::vector<Doomed> queue;
        queue.swap(destroyQueue_);
        for (const Doomed& doomed : queue) {
            Object* target = doomed.target;
            if (!target) continue;
            // Entries inside an object finalized earlier in this flush went with it.
            SceneObject* o = dynamic_cast<SceneObject*>(target);
            if (o) {
                if (WithinFinalized(o)) continue;
            } else if (auto* c = dynamic_cast<Component*>(target)) {
                if (WithinFinalized(c->gameObject())) continue;
            }
            Finalize(doomed);
        }
    }
    --flushDepth_;
    // Nested calls run hooks but free no scene objects, because an outer call may still hold
    // pointers to them.
    if (flushDepth_ == 0) {
        bool released = !released_.empty();
        ReleaseFinalized();
        // Components released before their first frame leave the start queue now rather than at the next
        // frame's start (their handles would keep their life tokens until then).
        if (released && !startQueue_.empty())
            std::erase_if(startQueue_, [](const Ref<Component>& c) { return !c; });
        // Queued entries refer to doomedHooks_ by index, so it may be cleared only when none
        // remain, and destructors run by the release can have queued new ones.
        if (destroyQueue_.empty()) {
            doomedHooks_.clear();
            deadTreeEdited_ = false;
        }
    }
    CompactLive();
}

void Engine::NoteDeadTreeEdited() {
    // Stays set until a flush ends with an empty destroy queue, so trees destroyed in the meantime
    // are walked as well.
    deadTreeEdited_ = true;
}

// ---------------------------------------------------------------- application events

void Engine::SetApplicationPaused(bool paused) {
    ++iterating_;
    // The count is fixed up front, so components enabled by a handler don't receive this event.
    // Unlike the phase hooks, it also reaches components whose Start hasn't run.
    size_t n = live_.size();
    for (size_t i = 0; i < n; ++i)
        if (Component* c = live_[i]) c->OnApplicationPause(paused);
    --iterating_;
    Flush();
}

void Engine::SetApplicationFocus(bool focused) {
    ++iterating_;
    size_t n = live_.size();
    for (size_t i = 0; i < n; ++i)
        if (Component* c = live_[i]) c->OnApplicationFocus(focused);
    --iterating_;
    Flush();
}

void Engine::Quit() {
    if (quitRequested_) return;
    // Set before the hooks, so a Quit call from within OnApplicationQuit returns at once. Frame
    // doesn't check the flag; whoever drives the frames reads quitRequested().
    quitRequested_ = true;
    ++iterating_;
    size_t n = live_.size();
    for (size_t i = 0; i < n; ++i)
        if (Component* c = live_[i]) c->OnApplicationQuit();
    --iterating_;
    Flush();
}

}  // namespace engine
