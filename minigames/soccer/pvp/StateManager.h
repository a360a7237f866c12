#pragma once

#include <map>
#include <memory>
#include <stdexcept>

#include "engine/scene/Component.h"

namespace Quillo {

// One state of a StateManager, registered under its key.
template <typename T>
class BaseState {
public:
    explicit BaseState(T key) : StateKey(key) {}
    virtual ~BaseState() = default;

    T StateKey;

    virtual void OnEnter() = 0;
    virtual void OnExit() = 0;
    virtual void OnUpdate() = 0;
    virtual void OnLateUpdate() = 0;
    virtual void OnFixedUpdate() = 0;
    virtual T GetNextState() = 0;
};

// A small keyed state machine, a scene component. Nothing runs until the owner sets IsFunctioning; a
// transition requested from inside OnEnter or OnExit runs nested inside the first one.
template <typename T>
class StateManager : public engine::Component {
public:
    std::map<T, std::unique_ptr<BaseState<T>>> States;
    bool IsTransitioningState = false;
    bool IsFunctioning = false;

    BaseState<T>* CurrentState() const { return currentState; }

    // Makes the state under `key` current and enters it, without leaving any state first.
    void StartWith(T key) {
        currentState = Lookup(key);
        currentState->OnEnter();
    }

    void Update() override {
        if (!IsFunctioning || currentState == nullptr) return;
        T next = currentState->GetNextState();
        if (IsTransitioningState) return;
        if (next == currentState->StateKey) {
            currentState->OnUpdate();
        } else {
            TransitionToState(next);
        }
    }
    void LateUpdate() override {
        if (IsFunctioning && !IsTransitioningState && currentState != nullptr) currentState->OnLateUpdate();
    }
    void FixedUpdate() override {
        if (IsFunctioning && !IsTransitioningState && currentState != nullptr) currentState->OnFixedUpdate();
    }

    // Throws std::out_of_range for a key that was never registered.
    void TransitionToState(T key) {
        IsTransitioningState = true;
        if (currentState != nullptr) currentState->OnExit();
        currentState = Lookup(key);
        currentState->OnEnter();
        IsTransitioningState = false;
    }

protected:
    BaseState<T>* currentState = nullptr;

private:
    BaseState<T>* Lookup(T key) const { return States.at(key).get(); }
};

}  // namespace Quillo
