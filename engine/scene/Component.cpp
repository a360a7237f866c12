/*
 * Connects a component to its object and engine: enabling goes through the engine, and routines
 * and delayed calls go to the engine's two schedulers with this component as their owner. The
 * component itself stores only the named functions, which the invoke scheduler fetches through
 * FindInvokable. Calls that use engine() need engine_ to be set, which it is not yet in a
 * constructor; RegisterInvokable works there.
 */
#include "engine/scene/Component.h"

#include "engine/core/Engine.h"
#include "engine/routine/Routine.h"
#include "engine/scene/SceneObject.h"

namespace engine {

Component::~Component() {
    // A negative index means the component is not in the engine's live list, so there is nothing
    // to remove.
    if (liveIndex_ >= 0 && owner_) owner_->engine().RemoveLive(this);
}

Transform* Component::transform() const {
    return owner_ ? owner_->transform() : nullptr;
}

void Component::setEnabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    if (owner_) owner_->engine().RefreshComponent(this);
}

bool Component::isActiveAndEnabled() const {
    return enabledInHierarchy_ && IsAlive();
}

RoutineHandle Component::StartCoroutine(Routine routine) {
    return engine().routines().Start(this, std::move(routine));
}

void Component::StopCoroutine(RoutineHandle handle) {
    engine().routines().Stop(handle);
}

void Component::StopAllCoroutines() {
    engine().routines().StopAll(this);
}

void Component::RegisterInvokable(const std::string& name, std::function<void()> fn) {
    // Created on first use, so components without named calls carry just a null pointer.
    if (!invokables_) invokables_ = std::make_unique<std::map<std::string, std::function<void()>>>();
    (*invokables_)[name] = std::move(fn);
}

const std::function<void()>* Component::FindInvokable(const std::string& name) const {
    if (!invokables_) return nullptr;
    auto it = invokables_->find(name);
    // The pointer survives adding other names, as map nodes do not move.
    return it == invokables_->end() ? nullptr : &it->second;
}

void Component::Invoke(const std::string& name, float delaySeconds) {
    engine().invokes().Schedule(this, name, delaySeconds, 0.0f);
}

void Component::InvokeRepeating(const std::string& name, float delaySeconds, float repeatSeconds) {
    // Schedule takes a repeat of 0 or less as a single call, so such intervals become 0.0001 to
    // keep repeating. Run makes at most one call per entry and pass, so this does not flood a
    // frame.
    engine().invokes().Schedule(this, name, delaySeconds, repeatSeconds > 0 ? repeatSeconds : 0.0001f);
}

void Component::CancelInvoke(const std::string& name) {
    engine().invokes().Cancel(this, name);
}

void Component::CancelInvoke() {
    engine().invokes().CancelAll(this);
}

bool Component::IsInvoking(const std::string& name) const {
    return engine().invokes().IsInvoking(this, name);
}

bool Component::IsInvoking() const {
    return engine().invokes().IsInvoking(this);
}

bool Component::CompareTag(const std::string& tag) const {
    return owner_ && owner_->CompareTag(tag);
}

}  // namespace engine
