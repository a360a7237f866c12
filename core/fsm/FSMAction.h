#pragma once

#include <string>

namespace Common::FSM {

class FSMState;

// One behaviour of a state; the state machine calls its operations in the order the state lists them.
class FSMAction {
public:
    explicit FSMAction(FSMState* owner) : owner_(owner) {}
    virtual ~FSMAction() = default;

    FSMState* GetOwner() const { return owner_; }

    virtual void OnEnter() {}
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}
    virtual void OnFixedUpdate() {}
    virtual void OnExit() {}

    // Text form used in warnings.
    virtual std::string ToString() const { return "FSMAction"; }

private:
    FSMState* owner_;
};

}  // namespace Common::FSM
