/*
 * Runs the state machine: events are looked up in the current state's transitions, and a hit
 * becomes a state change with an exit pass and an enter pass. The machine owns its states, while
 * states hold plain pointers to actions and to each other, so those must outlive their use. Before
 * the first change there is no current state, and passes do nothing.
 */
#include "core/fsm/FSM.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace Common::FSM {

FSMState* FSM::AddState(int id) {
    // A repeated id keeps the first state and returns null, so the result needs a check before
    // use.
    if (stateMap_.count(id)) {
        engine::Log::Warning("The FSM already contains: " + std::to_string(id));
        return nullptr;
    }
    auto state = std::make_unique<FSMState>(id, this);
    FSMState* raw = state.get();
    stateMap_[id] = std::move(state);
    return raw;
}

FSMState* FSM::GetState(int id) const {
    auto it = stateMap_.find(id);
    return it == stateMap_.end() ? nullptr : it->second.get();
}

void FSM::Start(int stateId) {
    FSMState* s = GetState(stateId);
    if (!s) {
        engine::Log::Warning("The FSM doesn't contain: " + std::to_string(stateId));
        return;
    }
    ChangeToState(s);
}

void FSM::RunPass(void (FSMAction::*op)()) {
    FSMState* state = currentState_;
    if (!state) return;
    // The pass walks a copy, since an action may add or remove actions of this state while it
    // runs, which would invalidate iterators on the live list.
    std::vector<FSMAction*> actions = state->GetActions();
    for (FSMAction* a : actions) {
        if (currentState_ != state) break;
        (a->*op)();
    }
}

void FSM::ChangeToState(FSMState* state) {
    // The exit pass runs while the old state is still current, so its actions see that state's id.
    // Changing to the state already current runs both passes again.
    if (currentState_) RunPass(&FSMAction::OnExit);
    currentState_ = state;
    if (currentState_) RunPass(&FSMAction::OnEnter);
}

void FSM::SendEvent(int eventId) {
    FSMState* target = ResolveTransition(eventId);
    if (!target) {
        engine::Log::Warning("The current state " + std::to_string(GetCurrentState()) + " of FSM " + name_ +
                             " has no transition for event " + std::to_string(eventId));
        return;
    }
    ChangeToState(target);
}

FSMState* FSM::ResolveTransition(int eventId) const {
    return currentState_ ? currentState_->GetTransition(eventId) : nullptr;
}

void FSMState::AddTransition(int eventId, FSMState* destination) {
    // The first destination registered for an event stays; a second one is only logged.
    if (transitionMap_.count(eventId)) {
        engine::Log::Error("state " + std::to_string(id_) + " already contains transition for " +
                           std::to_string(eventId));
        return;
    }
    transitionMap_[eventId] = destination;
}

FSMState* FSMState::GetTransition(int eventId) const {
    auto it = transitionMap_.find(eventId);
    return it == transitionMap_.end() ? nullptr : it->second;
}

void FSMState::AddAction(FSMAction* action) {
    if (std::find(actions_.begin(), actions_.end(), action) != actions_.end()) {
        engine::Log::Warning("This state already contains " + action->ToString());
        return;
    }
    // A foreign owner only brings a warning; the action is added all the same.
    if (action->GetOwner() != this) engine::Log::Warning("This state doesn't own " + action->ToString());
    actions_.push_back(action);
}

bool FSMState::RemoveAction(FSMAction* action) {
    auto it = std::find(actions_.begin(), actions_.end(), action);
    if (it == actions_.end()) return false;
    if (owner_ && owner_->CurrentState()) {
        const auto& current = owner_->CurrentState()->GetActions();
        if (std::find(current.begin(), current.end(), action) != current.end()) action->OnExit();
    }
    // Searches again because OnExit may have changed the list, which would leave the earlier
    // iterator invalid.
    actions_.erase(std::find(actions_.begin(), actions_.end(), action));
    return true;
}

void FSMState::SendEvent(int eventId) {
    if (owner_) owner_->SendEvent(eventId);
}

}  // namespace Common::FSM
