#pragma once

#include <map>
#include <memory>
#include <string>

#include "core/fsm/FSMAction.h"
#include "core/fsm/FSMState.h"

namespace Common::FSM {

// A small event-driven state machine with integer state ids. A state change runs the old state's exit pass
// and the new state's enter pass; a pass stops as soon as an action changes the state.
class FSM {
public:
    explicit FSM(std::string name) : name_(std::move(name)) {}
    virtual ~FSM() = default;

    const std::string& Name() const { return name_; }
    FSMState* AddState(int id);
    FSMState* GetState(int id) const;
    void Start(int stateId);
    void ChangeToState(FSMState* state);
    void SendEvent(int eventId);
    FSMState* ResolveTransition(int eventId) const;
    FSMState* CurrentState() const { return currentState_; }
    // The current state's id; -1 before the first change.
    int GetCurrentState() const { return currentState_ ? currentState_->GetId() : -1; }

    void Update() { RunPass(&FSMAction::OnUpdate); }
    void LateUpdate() { RunPass(&FSMAction::OnLateUpdate); }
    void FixedUpdate() { RunPass(&FSMAction::OnFixedUpdate); }

private:
    friend class FSMState;
    void RunPass(void (FSMAction::*op)());

    std::string name_;
    FSMState* currentState_ = nullptr;
    std::map<int, std::unique_ptr<FSMState>> stateMap_;
};

}  // namespace Common::FSM
