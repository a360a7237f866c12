#pragma once

#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Camera;
class ParticleSystem;
class Rigidbody2D;
class SceneObject;
class Transform;
}  // namespace engine

namespace Minigame::Prediction {

class FlagManager;

// The ricochet ball: pulled back like a slingshot, it flies at a steady pace and at every rebound bends a
// little towards one of the standing flags.
class PlayerRicochet : public engine::Component {
public:
    enum class PlayerState : int { Prepare = 0, Play = 1, Stop = 2 };

    PlayerState currentState = PlayerState::Prepare;
    bool useNewMovement = true;
    engine::Ref<engine::Rigidbody2D> rb;
    engine::Ref<engine::Camera> sceneCamera;
    float constantSpeed = 10.0f;
    float currentSpeed = 10.0f;
    float minSpeed = 5.0f;
    float maxSpeed = 20.0f;
    float speedDecayRate = 1.5f;
    float speedChangeAmount = 5.0f;
    float tweenDuration = 0.3f;
    float maxDragDistance = 3.0f;
    engine::Ref<engine::SceneObject> aimObject;
    float minAimScale = 0.5f;
    float maxAimWidthScale = 1.5f;
    engine::Vector3 initialAimScale{1, 1, 1};
    float maxFudgeAngle = 15.0f;
    engine::Ref<FlagManager> flagManager;
    engine::Vector2 dragStartPos{0, 0};
    bool isAiming = false;
    engine::Vector2 lastFrameVelocity{0, 0};
    engine::Vector3 originalScale{1, 1, 1};
    // Builds an impact effect under the parent.
    std::function<engine::ParticleSystem*(engine::Transform* parent)> fxImpact;
    std::vector<engine::Ref<engine::ParticleSystem>> fxs;
    float fxAngleOffset = 0.0f;

    void OnEnable() override;
    void Update() override;
    void FixedUpdate() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;

    void Shoot(engine::Vector2 direction);
    void ChangeState(PlayerState state);
    void ApplySpeedModifier(float amount);
    float Speed() const { return useNewMovement ? currentSpeed : constantSpeed; }
    // The rebound direction of a flight along `velocity` off a surface with `normal`, bent towards `target`
    // by at most maxFudgeAngle (no bend when there is no target).
    engine::Vector2 Rebound(engine::Vector2 velocity, engine::Vector2 normal,
                            const engine::Vector2* toTarget) const;
    engine::Routine OnWinGame();

private:
    engine::Vector2 PointerWorld() const;
    void PlayImpact(engine::Vector2 point, engine::Vector2 normal);
    bool started_ = false;
};

}  // namespace Minigame::Prediction
