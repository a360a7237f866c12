#pragma once

namespace MiniGame::ThrowingBall {

// A state of a small state machine; each state exists once and is shared by every owner.
template <typename T>
class IState {
public:
    virtual ~IState() = default;
    virtual void OnEnter(T& owner) = 0;
    virtual void OnExcute(T& owner) = 0;
    virtual void OnExit(T& owner) = 0;
};

}  // namespace MiniGame::ThrowingBall
