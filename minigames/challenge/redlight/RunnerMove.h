#pragma once

#include <functional>

#include "engine/core/Math.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Collider2D;
class Rigidbody2D;
class SceneObject;
}  // namespace engine

namespace Challenge {
class AniSquid;
}

namespace Challenge::RedLight {

class GreenRedLightManager;

// What the player and the computer runners share: the body and its speed, the facing, the stun of a
// teleport jump or a banana peel, and the trap reactions that are the same for both.
class RunnerMove : public engine::Component {
public:
    float moveSpeed = 2.0f;
    engine::Ref<engine::Rigidbody2D> rb;
    engine::Vector2 moveDirection;
    engine::Ref<AniSquid> aniPlayer;
    engine::Ref<engine::SceneObject> pointPlayer;  // the visual, mirrored to face left
    engine::Ref<engine::SceneObject> fxDead;
    engine::Ref<engine::SceneObject> fxTele;
    bool isStopBanana = false;  // stunned or jumping: no control
    int type = 2;               // facing: 1 right, 0 left, 2 forward

    static constexpr float kPeelStunSeconds = 2.0f;
    static constexpr float kPeelRecoverSeconds = 1.4f;

    void Halt();
    void Face(int facing);
    // The slide of a peel for a facing.
    static engine::Vector2 PeelSlide(int facing);

protected:
    GreenRedLightManager* Manager() const;
    void PlayFx(const engine::Ref<engine::SceneObject>& fx);
    // Jumps onto the pad, lands on its far point; landingSound plays on arrival.
    void Teleport(engine::SceneObject* pad);
    // The peel slides away and loses its collider; the runner is stunned for 2 s + 1.4 s.
    void SlipOnPeel(engine::Collider2D* peel);
    // Moves onto the spike trap in 0.2 s and turns it; then onCaught runs (unless the runner is gone).
    void StepOnTrap(engine::Collider2D* trap, std::function<void()> onCaught);

private:
    engine::Routine TeleportRoutine(engine::Ref<engine::SceneObject> pad);
    engine::Routine PeelRoutine();
};

}  // namespace Challenge::RedLight
