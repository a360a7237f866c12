#pragma once

#include "engine/routine/Routine.h"
#include "minigames/challenge/redlight/RunnerMove.h"

namespace engine {
class Joystick;
}

namespace Challenge::RedLight {

// The player's runner: steered by the on-screen stick, caught by a move during red unless shielded.
class PlayerMove : public RunnerMove {
public:
    static constexpr float kMovedThreshold = 0.1f;
    static constexpr float kSideThreshold = 0.4f;
    static constexpr int kCaughtVibrationMs = 70;

    engine::Ref<engine::Joystick> joystick;
    bool isGameLose = false;  // caught
    bool isHaveShield = false;
    bool isShootDead = false;  // the shield was used during the current red
    engine::Ref<engine::SceneObject> objShield;

    void FixedUpdate() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;

    void TurnOnShield();
    void TurnOffShield();
    // The countdown ran out.
    void DeadTime();
    void DisableJoystick();

private:
    void CaughtMoving();
    engine::Routine CaughtRoutine();
    void DieOnTrap();
};

}  // namespace Challenge::RedLight
