#pragma once

#include <map>
#include <vector>

namespace Common::FSM {

class FSM;
class FSMAction;

// A state with an integer id, its transitions by event id and its ordered actions (not owned).
class FSMState {
public:
    FSMState(int id, FSM* owner) : id_(id), owner_(owner) {}

    int GetId() const { return id_; }
    FSM* GetOwnerMachine() const { return owner_; }

    void AddTransition(int eventId, FSMState* destination);
    FSMState* GetTransition(int eventId) const;
    void AddAction(FSMAction* action);
    bool RemoveAction(FSMAction* action);
    const std::vector<FSMAction*>& GetActions() const { return actions_; }
    void SendEvent(int eventId);

private:
    int id_;
    FSM* owner_;
    std::map<int, FSMState*> transitionMap_;
    std::vector<FSMAction*> actions_;
};

}  // namespace Common::FSM
