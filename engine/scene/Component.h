#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/scene/Object.h"

namespace engine {

class Engine;
class SceneObject;
class Transform;
class Routine;
class Collider2D;
struct Collision2D;
class Collider3D;
struct Collision3D;
struct ControllerColliderHit;

// Identifies a running routine; stays valid (and harmless) after the routine ends.
struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

// A behaviour bound to a scene object. Hooks run in the usual game-engine order:
// Awake and OnEnable when an active object gets the component or becomes active; Start once before the
// first Update or FixedUpdate; Update, LateUpdate, FixedUpdate per frame / physics step while enabled and
// active; OnDisable; OnDestroy.
class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    SceneObject* gameObject() const { return owner_; }
    Transform* transform() const;
    Engine& engine() const { return *engine_; }

    bool enabled() const { return enabled_; }
    void setEnabled(bool value);
    // Enabled and its object active in the hierarchy.
    bool isActiveAndEnabled() const;

    // Routines (C++20 coroutines returning engine::Routine). The first step runs inside the call.
    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(RoutineHandle handle);
    void StopAllCoroutines();

    // Delayed calls by name. Names are registered once with RegisterInvokable.
    void RegisterInvokable(const std::string& name, std::function<void()> fn);
    void Invoke(const std::string& name, float delaySeconds);
    void InvokeRepeating(const std::string& name, float delaySeconds, float repeatSeconds);
    void CancelInvoke(const std::string& name);
    void CancelInvoke();
    bool IsInvoking(const std::string& name) const;
    bool IsInvoking() const;
    // Used by the scheduler; null for an unknown name.
    const std::function<void()>* FindInvokable(const std::string& name) const;

    // Convenience lookups on the owning object.
    template <typename T>
    T* GetComponent() const;
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    T* GetComponentInParent() const;
    bool CompareTag(const std::string& tag) const;

    // A slot where a module keeps what it learnt about this component's dynamic type (the UI keeps its
    // roles there), so that walks over many objects need no type test per visit. kNoTypeTags: not known.
    static constexpr uint16_t kNoTypeTags = 0xFFFF;
    uint16_t typeTags() const { return typeTags_; }
    void setTypeTags(uint16_t tags) const { typeTags_ = tags; }

    // --- Lifecycle hooks ---
    // The per-frame hooks of this base are empty and tell the engine so: a component whose type does not
    // override one is taken out of that phase's list. Overrides do not call them.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() { defaultHooks_ |= 1u << kUpdatePhase; }
    virtual void LateUpdate() { defaultHooks_ |= 1u << kLatePhase; }
    virtual void FixedUpdate() { defaultHooks_ |= 1u << kFixedPhase; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // --- Physics, pointer and application hooks (sent by their modules) ---
    virtual void OnTriggerEnter2D(Collider2D*) {}
    virtual void OnTriggerStay2D(Collider2D*) {}
    virtual void OnTriggerExit2D(Collider2D*) {}
    virtual void OnCollisionEnter2D(const Collision2D&) {}
    virtual void OnCollisionStay2D(const Collision2D&) {}
    virtual void OnCollisionExit2D(const Collision2D&) {}
    virtual void OnTriggerEnter(Collider3D*) {}
    virtual void OnTriggerStay(Collider3D*) {}
    virtual void OnTriggerExit(Collider3D*) {}
    virtual void OnCollisionEnter(const Collision3D&) {}
    virtual void OnCollisionStay(const Collision3D&) {}
    virtual void OnCollisionExit(const Collision3D&) {}
    virtual void OnControllerColliderHit(const ControllerColliderHit&) {}
    virtual void OnMouseDown() {}
    virtual void OnMouseUp() {}
    virtual void OnMouseUpAsButton() {}
    virtual void OnMouseEnter() {}
    virtual void OnMouseExit() {}
    virtual void OnMouseDrag() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}
    virtual void OnParticleSystemStopped() {}
    virtual void OnAnimationEvent(const std::string& /*name*/) {}
    // Sent to the components of an object that was moved under another parent (or to a scene root).
    virtual void OnTransformParentChanged() {}

    enum Phase { kFixedPhase = 0, kUpdatePhase = 1, kLatePhase = 2, kPhaseCount = 3 };

private:
    friend class SceneObject;
    friend class Engine;
    friend class RoutineScheduler;
    friend class InvokeScheduler;

    SceneObject* owner_ = nullptr;
    Engine* engine_ = nullptr;  // the owner's, kept here so per-frame hooks reach it without a hop
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledInHierarchy_ = false;  // OnEnable sent and OnDisable not yet
    bool startQueued_ = false;
    bool scheduled_ = false;  // a routine or an invoke was ever started for it: stopping it has work to do
    mutable uint16_t typeTags_ = kNoTypeTags;
    uint8_t defaultHooks_ = 0;                    // per-frame hooks that ran the empty base (bit per phase)
    int liveIndex_ = -1;                          // slot in the engine's list of live components
    int phaseIndex_[kPhaseCount] = {-1, -1, -1};  // slots in the per-frame hook lists
    int startFrame_ = -1;                         // frame whose pending-start phase may start it
    std::unique_ptr<std::map<std::string, std::function<void()>>> invokables_;
};

}  // namespace engine
