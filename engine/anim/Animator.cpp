/*
 * Runs an animator controller's state machine. For each layer a LayerRun holds the current state,
 * an optional next state being faded in and their clocks; params_ holds the parameter values by
 * name and is shared by the layers. Advance steps the layers through StepLayer, which moves
 * clocks, collects events, finishes fades and takes at most one transition, and then sends the
 * events out. Rebind builds params_ and layers_ from the controller, and layer indices must match
 * in both. The id overloads find the name by its hash and call the name versions.
 */
#include "engine/anim/Animator.h"

#include <cmath>

#include "engine/anim/detail/AnimatorSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"

namespace engine {

namespace {
const char* TypeName(AnimatorControllerParameterType t) {
    switch (t) {
        case AnimatorControllerParameterType::Float:
            return "Float";
        case AnimatorControllerParameterType::Int:
            return "Int";
        case AnimatorControllerParameterType::Bool:
            return "Bool";
        case AnimatorControllerParameterType::Trigger:
            return "Trigger";
    }
    return "?";
}
// Events at times in (from, to], or [from, to] when the state was just entered, for a state that loops
// every `length` seconds (or plays once).
void CollectEvents(const AnimatorState& s, float from, float to, bool inclusive,
                   std::vector<std::string>& out) {
    if (s.events.empty() || to < from) return;
    // A length close to zero counts as none, because the cycle numbers below are found by dividing
    // by it.
    float len = s.length > 1e-6f ? s.length : 0.0f;
    if (!s.loop || len == 0.0f) {
        for (const auto& e : s.events)
            if ((e.time > from || (inclusive && e.time >= from)) && e.time <= to) out.push_back(e.name);
        return;
    }
    int firstCycle = static_cast<int>(std::floor(from / len));
    int lastCycle = static_cast<int>(std::floor(to / len));
    // A huge step fires each event at most a few times rather than thousands.
    if (lastCycle - firstCycle > 8) firstCycle = lastCycle - 8;
    for (int k = firstCycle; k <= lastCycle; ++k)
        for (const auto& e : s.events) {
            // Event times repeat with each cycle: with length 2 and an event at 0.5, cycle 1 has
            // it at 2.5.
            float at = static_cast<float>(k) * len + e.time;
            if ((at > from || (inclusive && at >= from)) && at <= to) out.push_back(e.name);
        }
}
}  // namespace

bool AnimatorStateInfo::IsName(const std::string& stateName) const {
    // An info without a name, as InfoOf returns it when there is no state, matches nothing.
    // Otherwise both the bare name and the "Layer.State" form match.
    if (name.empty()) return false;
    int h = Animator::StringToHash(stateName);
    return h == shortNameHash || h == fullPathHash;
}

// A 32-bit FNV-1a hash of the text's bytes, so the same text gives the same id in each run. The
// arithmetic is unsigned because it relies on wrapping round, and bytes are read as unsigned char
// so that values from 0x80 up are not sign-extended.
int Animator::StringToHash(const std::string& text) {
    uint32_t h = 2166136261u;
    for (unsigned char c : text) {
        h ^= c;
        h *= 16777619u;
    }
    return static_cast<int>(h);
}

void Animator::setRuntimeAnimatorController(AnimatorControllerRef controller) {
    controller_ = std::move(controller);
    Rebind();
}

// Throws away all running state: parameters return to their defaults, fades are lost and layers go
// back to their default states.
void Animator::Rebind() {
    params_.clear();
    layers_.clear();
    if (!controller_) return;
    for (const auto& p : controller_->parameters()) {
        Param v{p.type};
        v.f = p.defaultFloat;
        v.i = p.defaultInt;
        v.b = p.defaultBool;
        params_[p.name] = v;
    }
    for (const auto& l : controller_->layers()) {
        LayerRun run;
        // A layer that names no default starts in its first state. An empty layer gets -1, which
        // StepLayer skips.
        run.current = l.defaultState.empty() ? (l.states.empty() ? -1 : 0) : l.FindStateIndex(l.defaultState);
        if (!l.defaultState.empty() && run.current < 0)
            Log::Warning("Animator: default state '" + l.defaultState + "' is not in layer '" + l.name + "'");
        layers_.push_back(run);
    }
}

void Animator::OnEnable() {
    // With keepAnimatorStateOnDisable set, states and parameters survive a disable, but an
    // animator without layers yet must still be set up.
    if (!keepAnimatorStateOnDisable || layers_.empty()) Rebind();
    engine().System<AnimatorSystem>().Add(this);
}

void Animator::OnDisable() {
    if (auto* s = engine().FindSystem<AnimatorSystem>()) s->Remove(this);
}

// A negative layer searches the layers in order, and the first match wins. The name may carry the
// layer's prefix: on layer "Base", "Base.Run" is looked up as "Run".
bool Animator::FindStateByName(const std::string& stateName, int layer, int& outLayer, int& outState) const {
    if (!controller_) return false;
    const auto& ls = controller_->layers();
    for (size_t i = 0; i < ls.size(); ++i) {
        if (layer >= 0 && static_cast<int>(i) != layer) continue;
        std::string shortName = stateName;
        std::string prefix = ls[i].name + ".";
        if (shortName.rfind(prefix, 0) == 0) shortName = shortName.substr(prefix.size());
        int s = ls[i].FindStateIndex(shortName);
        if (s >= 0) {
            outLayer = static_cast<int>(i);
            outState = s;
            return true;
        }
    }
    return false;
}

void Animator::Play(const std::string& stateName, int layer, float normalizedTime) {
    int l = 0, s = 0;
    if (!FindStateByName(stateName, layer, l, s)) {
        Log::Warning("Animator.Play: state '" + stateName + "' could not be found on '" +
                     (gameObject() ? gameObject()->name() : std::string()) + "'");
        return;
    }
    LayerRun& run = layers_[static_cast<size_t>(l)];
    const AnimatorState& st = controller_->layers()[static_cast<size_t>(l)].states[static_cast<size_t>(s)];
    // A fade in progress is dropped, even when the current state is left running below.
    run.next = -1;
    // Negative infinity stands for no particular start time: a state that is already current plays
    // on, another one starts at 0.
    if (std::isinf(normalizedTime) && normalizedTime < 0) {
        if (run.current == s) return;
        normalizedTime = 0.0f;
    }
    run.current = s;
    // The start is given as a fraction of the length: 0.5 in a state of length 2 sets the clock to
    // 1. Setting fresh lets an event at exactly that time fire in the next step.
    run.time = normalizedTime * st.length;
    run.fresh = true;
}

void Animator::Play(int stateNameHash, int layer, float normalizedTime) {
    if (!controller_) return;
    const auto& ls = controller_->layers();
    for (size_t i = 0; i < ls.size(); ++i) {
        if (layer >= 0 && static_cast<int>(i) != layer) continue;
        for (const auto& st : ls[i].states)
            if (StringToHash(st.name) == stateNameHash ||
                StringToHash(ls[i].name + "." + st.name) == stateNameHash) {
                // The layer found is passed along, since a full-path hash may mean this layer
                // while an earlier one has a state with the same short name.
                Play(st.name, static_cast<int>(i), normalizedTime);
                return;
            }
    }
    Log::Warning("Animator.Play: no state with hash " + std::to_string(stateNameHash));
}

void Animator::CrossFade(const std::string& stateName, float normalizedTransitionDuration, int layer,
                         float normalizedTimeOffset) {
    int l = 0, s = 0;
    if (!FindStateByName(stateName, layer, l, s)) {
        Log::Warning("Animator.CrossFade: state '" + stateName + "' could not be found");
        return;
    }
    LayerRun& run = layers_[static_cast<size_t>(l)];
    const auto& states = controller_->layers()[static_cast<size_t>(l)].states;
    float curLen = run.current >= 0 ? states[static_cast<size_t>(run.current)].length : 0.0f;
    float offset = std::isinf(normalizedTimeOffset) ? 0.0f : normalizedTimeOffset;
    CrossFadeInFixedTime(stateName, normalizedTransitionDuration * curLen, l,
                         offset * states[static_cast<size_t>(s)].length);
}

void Animator::CrossFadeInFixedTime(const std::string& stateName, float seconds, int layer,
                                    float fixedTimeOffset) {
    int l = 0, s = 0;
    if (!FindStateByName(stateName, layer, l, s)) {
        Log::Warning("Animator.CrossFade: state '" + stateName + "' could not be found");
        return;
    }
    LayerRun& run = layers_[static_cast<size_t>(l)];
    // With no time to fade or nothing to fade from, the target becomes current at once and a
    // running fade is dropped.
    if (seconds <= 0.0f || run.current < 0) {
        run.next = -1;
        run.current = s;
        run.time = fixedTimeOffset;
        run.fresh = true;
        return;
    }
    // A running fade is replaced: its target is dropped, and the new one fades in over the same
    // current state.
    run.next = s;
    run.nextTime = fixedTimeOffset;
    run.nextFresh = true;
    run.fadeElapsed = 0.0f;
    run.fadeDuration = seconds;
}

Animator::Param* Animator::FindParam(const std::string& name, AnimatorControllerParameterType type,
                                     const char* op) {
    // The const version does the search; the cast back is valid because this object is not const
    // here.
    return const_cast<Param*>(static_cast<const Animator*>(this)->FindParam(name, type, op));
}

// A missing name or a different type is logged under the name in op and gives null. Setters then
// change nothing, and getters return false or 0.
const Animator::Param* Animator::FindParam(const std::string& name, AnimatorControllerParameterType type,
                                           const char* op) const {
    auto it = params_.find(name);
    if (it == params_.end()) {
        Log::Warning(std::string("Animator.") + op + ": parameter '" + name + "' does not exist on '" +
                     (gameObject() ? gameObject()->name() : std::string()) + "'");
        return nullptr;
    }
    if (it->second.type != type) {
        Log::Warning(std::string("Animator.") + op + ": parameter '" + name + "' is a " +
                     TypeName(it->second.type));
        return nullptr;
    }
    return &it->second;
}

// Hashes the parameter names one by one until one matches, so the id overloads do more work per
// call than the name versions. The result points at a key inside params_ and is valid only until
// Rebind clears the map.
const std::string* Animator::NameOfHash(int id) const {
    for (const auto& [name, p] : params_)
        if (StringToHash(name) == id) return &name;
    Log::Warning("Animator: no parameter with id " + std::to_string(id));
    return nullptr;
}

void Animator::SetTrigger(const std::string& name) {
    // A trigger is kept in the bool field and stays set until a transition that names it is taken,
    // ResetTrigger clears it or Rebind restores the default.
    if (Param* p = FindParam(name, AnimatorControllerParameterType::Trigger, "SetTrigger")) p->b = true;
}
void Animator::ResetTrigger(const std::string& name) {
    if (Param* p = FindParam(name, AnimatorControllerParameterType::Trigger, "ResetTrigger")) p->b = false;
}
void Animator::SetBool(const std::string& name, bool value) {
    if (Param* p = FindParam(name, AnimatorControllerParameterType::Bool, "SetBool")) p->b = value;
}
bool Animator::GetBool(const std::string& name) const {
    const Param* p = FindParam(name, AnimatorControllerParameterType::Bool, "GetBool");
    return p && p->b;
}
void Animator::SetFloat(const std::string& name, float value) {
    if (Param* p = FindParam(name, AnimatorControllerParameterType::Float, "SetFloat")) p->f = value;
}
float Animator::GetFloat(const std::string& name) const {
    const Param* p = FindParam(name, AnimatorControllerParameterType::Float, "GetFloat");
    return p ? p->f : 0.0f;
}
void Animator::SetInteger(const std::string& name, int value) {
    if (Param* p = FindParam(name, AnimatorControllerParameterType::Int, "SetInteger")) p->i = value;
}
int Animator::GetInteger(const std::string& name) const {
    const Param* p = FindParam(name, AnimatorControllerParameterType::Int, "GetInteger");
    return p ? p->i : 0;
}
bool Animator::HasParameter(const std::string& name) const {
    return params_.count(name) != 0;
}

void Animator::SetTrigger(int id) {
    if (auto* n = NameOfHash(id)) SetTrigger(*n);
}
void Animator::ResetTrigger(int id) {
    if (auto* n = NameOfHash(id)) ResetTrigger(*n);
}
void Animator::SetBool(int id, bool value) {
    if (auto* n = NameOfHash(id)) SetBool(*n, value);
}
bool Animator::GetBool(int id) const {
    auto* n = NameOfHash(id);
    return n && GetBool(*n);
}
void Animator::SetFloat(int id, float value) {
    if (auto* n = NameOfHash(id)) SetFloat(*n, value);
}
float Animator::GetFloat(int id) const {
    auto* n = NameOfHash(id);
    return n ? GetFloat(*n) : 0.0f;
}
void Animator::SetInteger(int id, int value) {
    if (auto* n = NameOfHash(id)) SetInteger(*n, value);
}
int Animator::GetInteger(int id) const {
    auto* n = NameOfHash(id);
    return n ? GetInteger(*n) : 0;
}

// The time is a parameter because the current and the next state have separate clocks.
// normalizedTime is not wrapped: a looping state of length 2 at time 5 gives 2.5, that is, two
// full loops and a half.
AnimatorStateInfo Animator::InfoOf(size_t layer, int state, float time) const {
    AnimatorStateInfo info;
    if (!controller_ || state < 0) return info;
    const AnimatorLayer& l = controller_->layers()[layer];
    const AnimatorState& s = l.states[static_cast<size_t>(state)];
    info.name = s.name;
    info.shortNameHash = StringToHash(s.name);
    info.fullPathHash = StringToHash(l.name + "." + s.name);
    info.nameHash = info.fullPathHash;
    info.length = s.length;
    info.speed = s.speed;
    info.loop = s.loop;
    info.normalizedTime = s.length > 1e-6f ? time / s.length : 0.0f;
    return info;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    if (layer < 0 || layer >= static_cast<int>(layers_.size())) return {};
    const LayerRun& r = layers_[static_cast<size_t>(layer)];
    return InfoOf(static_cast<size_t>(layer), r.current, r.time);
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const {
    if (layer < 0 || layer >= static_cast<int>(layers_.size())) return {};
    const LayerRun& r = layers_[static_cast<size_t>(layer)];
    // Outside a fade next is -1, and InfoOf answers with an empty info.
    return InfoOf(static_cast<size_t>(layer), r.next, r.nextTime);
}

bool Animator::IsInTransition(int layer) const {
    return layer >= 0 && layer < static_cast<int>(layers_.size()) &&
           layers_[static_cast<size_t>(layer)].next >= 0;
}

bool Animator::HasState(int layer, int stateNameHash) const {
    if (!controller_ || layer < 0 || layer >= static_cast<int>(controller_->layers().size())) return false;
    const AnimatorLayer& l = controller_->layers()[static_cast<size_t>(layer)];
    for (const auto& s : l.states)
        if (StringToHash(s.name) == stateNameHash || StringToHash(l.name + "." + s.name) == stateNameHash)
            return true;
    return false;
}

int Animator::layerCount() const {
    return controller_ ? static_cast<int>(controller_->layers().size()) : 0;
}

int Animator::GetLayerIndex(const std::string& layerName) const {
    if (!controller_) return -1;
    const auto& ls = controller_->layers();
    for (size_t i = 0; i < ls.size(); ++i)
        if (ls[i].name == layerName) return static_cast<int>(i);
    return -1;
}

// All conditions must hold, and an unknown parameter counts as failure. An empty list holds too,
// so StepLayer itself leaves out transitions that have neither conditions nor an exit time.
bool Animator::ConditionsHold(const AnimatorTransition& t) const {
    for (const auto& c : t.conditions) {
        auto it = params_.find(c.parameter);
        if (it == params_.end()) return false;
        const Param& p = it->second;
        // For numeric comparisons an int is converted to float, and a bool or trigger counts as 1
        // or 0.
        float value = p.type == AnimatorControllerParameterType::Float ? p.f
                      : p.type == AnimatorControllerParameterType::Int ? static_cast<float>(p.i)
                                                                       : (p.b ? 1.0f : 0.0f);
        bool ok = false;
        switch (c.mode) {
            case AnimatorConditionMode::If:
                ok = p.b;
                break;
            case AnimatorConditionMode::IfNot:
                ok = !p.b;
                break;
            case AnimatorConditionMode::Greater:
                ok = value > c.threshold;
                break;
            case AnimatorConditionMode::Less:
                ok = value < c.threshold;
                break;
            case AnimatorConditionMode::Equals:
                ok = value == c.threshold;
                break;
            case AnimatorConditionMode::NotEqual:
                ok = value != c.threshold;
                break;
        }
        if (!ok) return false;
    }
    return true;
}

// Clears the triggers of a transition being taken, so that one SetTrigger does not cause a second
// one. As layers share params_, a trigger used by one layer is already gone for the layers stepped
// after it.
void Animator::ConsumeTriggers(const AnimatorTransition& t) {
    for (const auto& c : t.conditions) {
        auto it = params_.find(c.parameter);
        if (it != params_.end() && it->second.type == AnimatorControllerParameterType::Trigger)
            it->second.b = false;
    }
}

// Tells whether the step from prev to now crossed the exit time, which is a fraction of the
// state's length. A state that does not loop crosses it in a single step while running forward, so
// the conditions have to hold in that same step.
bool Animator::ExitTimePassed(const AnimatorTransition& t, const AnimatorState& s, float prev, float now,
                              bool fresh) const {
    if (!t.hasExitTime) return true;
    if (s.length <= 1e-6f) return true;
    float n0 = prev / s.length, n1 = now / s.length, e = t.exitTime;
    auto passed = [&](float at) { return (n0 < at || (fresh && n0 <= at)) && at <= n1; };
    if (s.loop && e < 1.0f) {
        // Checked on every loop.
        float k = std::floor(n1 - e);
        // Here k is the latest loop whose exit point is not beyond n1. With an exit time of 0.75
        // and a step from 1.5 to 1.875, k is 1 and the point 1.75 was crossed. A negative k means
        // that the first exit point is still ahead.
        return k >= 0.0f && passed(e + k);
    }
    return passed(e);
}

// Moves one state's clock by its own speed and collects the events it passed. A clock running
// backwards collects none. Clearing fresh afterwards makes the starting time count as part of the
// range in the first step only.
void Animator::AdvanceState(const AnimatorState& s, float& time, bool& fresh, float dt,
                            std::vector<std::string>& events) {
    float prev = time;
    time += dt * s.speed;
    if (time >= prev) CollectEvents(s, prev, time, fresh, events);
    fresh = false;
}

void Animator::StepLayer(size_t index, float dt, std::vector<std::string>& events) {
    LayerRun& run = layers_[index];
    const AnimatorLayer& l = controller_->layers()[index];
    if (run.current < 0) return;
    const AnimatorState& cur = l.states[static_cast<size_t>(run.current)];
    // Both values are saved before AdvanceState changes them, because the exit time checks below
    // need the range this step covered and whether it was the state's first.
    float prev = run.time;
    bool wasFresh = run.fresh;
    AdvanceState(cur, run.time, run.fresh, dt, events);

    if (run.next >= 0) {
        AdvanceState(l.states[static_cast<size_t>(run.next)], run.nextTime, run.nextFresh, dt, events);
        // The fade follows the animator's step and not the speed of either state. The absolute
        // value lets it finish when the animator runs backwards too.
        run.fadeElapsed += std::fabs(dt);
        if (run.fadeElapsed >= run.fadeDuration) {
            run.current = run.next;
            // The target keeps the time it gathered during the fade. It has already had its first
            // step, so fresh stays off and its events do not fire twice.
            run.time = run.nextTime;
            run.fresh = false;
            run.next = -1;
        }
        // No transition is looked for during a fade, nor in the step that ends it.
        return;
    }

    // Starts a transition and reports whether it did. An unknown target returns false before any
    // trigger is consumed, so the loops below can go on to the next candidate.
    auto take = [&](const AnimatorTransition& t) {
        int to = l.FindStateIndex(t.to);
        if (to < 0) {
            Log::Warning("Animator: transition to unknown state '" + t.to + "'");
            return false;
        }
        ConsumeTriggers(t);
        if (t.duration <= 0.0f) {
            run.current = to;
            run.time = 0.0f;
            // The new state starts at 0 and gets no share of this step; an event at 0 fires in the
            // next one.
            run.fresh = true;
        } else {
            run.next = to;
            run.nextTime = 0.0f;
            run.nextFresh = true;
            run.fadeElapsed = 0.0f;
            run.fadeDuration = t.duration;
        }
        return true;
    };
    // Any-state transitions first, then the current state's, each in declaration order.
    for (const auto& t : l.transitions) {
        // An empty from marks a transition that applies in any state.
        if (!t.from.empty()) continue;
        // Without this check, a condition that stays true would restart the current state again
        // and again.
        if (!t.canTransitionToSelf && t.to == cur.name) continue;
        if (t.conditions.empty() && !t.hasExitTime) continue;
        // The call to take stands last because it has side effects: it may run only when
        // conditions and exit time both agree.
        if (ConditionsHold(t) && ExitTimePassed(t, cur, prev, run.time, wasFresh) && take(t)) return;
    }
    for (const auto& t : l.transitions) {
        if (t.from != cur.name) continue;
        if (t.conditions.empty() && !t.hasExitTime) continue;
        if (ConditionsHold(t) && ExitTimePassed(t, cur, prev, run.time, wasFresh) && take(t)) return;
    }
}

void Animator::Advance(float deltaSeconds) {
    if (!controller_) return;
    // StepLayer uses one index for layers_ and the controller's layers, so a changed layer count
    // forces a new setup, which also resets the parameters.
    if (layers_.size() != controller_->layers().size()) Rebind();
    float dt = deltaSeconds * speed;
    // Events are gathered first and sent after the loop, because a handler that calls Play or
    // Rebind would otherwise change the layers while they are being stepped.
    std::vector<std::string> events;
    for (size_t i = 0; i < layers_.size(); ++i) StepLayer(i, dt, events);
    Dispatch(events);
}

void Animator::FireEvent(const std::string& eventName) {
    Dispatch({eventName});
}

void Animator::Dispatch(const std::vector<std::string>& events) {
    if (events.empty() || !gameObject()) return;
    // A handler may destroy this animator, so the loops test this reference before they touch any
    // member again.
    Ref<Animator> self(this);
    for (const std::string& e : events) {
        if (!self) return;
        // The component list is fetched anew for each event, so changes made by the handlers of
        // one event show up for the next.
        for (Component* c : gameObject()->GetComponents<Component>()) {
            if (!self) return;
            // Asked right before the call, as an earlier handler in the same round may have
            // destroyed or disabled the component.
            if (c->IsAlive() && c->enabled()) c->OnAnimationEvent(e);
        }
    }
}

}  // namespace engine
