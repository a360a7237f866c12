#pragma once

#include "engine/core/Event.h"
#include "minigames/tap_timing/throwing/CharacterThrowing.h"
#include "minigames/tap_timing/throwing/IState.h"

namespace MiniGame::ThrowingBall {

// A computer thrower. While a ring is open it throws every 0.4 to 1 s: at the ring that opened (low at
// the first, high at the second), and with the chance 1 - correctThrowRate it switches to the other ring
// before a throw and keeps that target. The rings' close notice sends it idle.
class ThrowingBallCharacterBot : public CharacterThrowing {
public:
    static IState<ThrowingBallCharacterBot>& ThrowingState;
    static IState<ThrowingBallCharacterBot>& ThrowingIdleState;

    IState<ThrowingBallCharacterBot>* currentState = nullptr;
    int throwPointIndex = 0;
    float correctThrowRate = 0.95f;
    float timer = 0.0f;
    float randomWaitingTime = 0.0f;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void ChangeToThrowingState(int index);
    void ChangeToIdleState();

private:
    bool started_ = false;
    engine::Event<int>::Token openToken_ = 0;
    engine::Event<>::Token closeToken_ = 0;
};

}  // namespace MiniGame::ThrowingBall
