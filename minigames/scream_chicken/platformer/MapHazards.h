#pragma once

#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "minigames/scream_chicken/common/ScreamChickenTypes.h"

namespace engine {
class AudioSource;
class Collider2D;
class SceneObject;
class Transform;
}  // namespace engine

namespace Quillo::Minigame::HoriEndless {

class PlatformLevelManager;
class TriggerEvent;

// Spikes and other deadly objects: the chicken touching one dies (unless its bubble takes the hit).
class ObjectTrap : public engine::Component {
public:
    engine::Ref<TriggerEvent> triggerEvent;
    engine::Ref<PlatformLevelManager> levelManager;
    engine::Collider2D* playerCollider = nullptr;
    std::function<void()> OnBitePlayer;

    PlatformLevelManager* LevelManager() const { return levelManager.get(); }
    void Start() override;
    void OnDestroy() override;
    void Initialize(PlatformLevelManager* manager);
};

// A patrolling enemy between its start and a far point: a stomp from above kills it and bounces the
// chicken; any other touch bites (the chicken hits a deadly trap).
class SC_Enemy : public engine::Component {
public:
    enum class State { IDLE = 0, PATROL = 1 };

    std::function<void()> onDie;
    float idleTime = 1.0f;
    float speed = 2.0f;
    bool isDirByAnim = true;
    engine::Transform* flipVisual = nullptr;
    bool isDelayFxDie = false;
    ScreamChickenSound soundDie = ScreamChickenSound::CRAB_DIE;
    bool isDisappearAfterDead = false;
    engine::Ref<TriggerEvent> triggerEvent;
    engine::Ref<engine::Collider2D> collider2D;
    engine::Transform* entity = nullptr;
    engine::Transform* visual = nullptr;
    engine::Transform* moveTarget = nullptr;
    engine::Transform* deadCheck = nullptr;
    std::string fxDie;
    float soundThreshholdDistance = 7.5f;
    std::string footStepClip;
    engine::Ref<engine::AudioSource> audioSource;
    engine::Ref<PlatformLevelManager> levelManager;
    bool isDead = false;
    engine::Vector3 defaultPosition;
    State currentState = State::IDLE;
    float idleTimer = 0.0f;
    int patrolIndex = 0;
    engine::Vector3 wayPoints[2];
    bool facingRight = true;
    // Animator parameters as the enemy's animator would read them.
    bool animRunning = false;
    float runFactor = 0.0f;

    void Init(PlatformLevelManager* manager);
    void Start() override;
    void Update() override;
    void LateUpdate() override;

private:
    void OnEnter(engine::Collider2D* other);
    // Footsteps loop while the chicken is near a patrolling enemy.
    void UpdateFootsteps();
    void StopFootsteps();
    void Die();
    engine::Collider2D* Chicken() const;
};

}  // namespace Quillo::Minigame::HoriEndless
