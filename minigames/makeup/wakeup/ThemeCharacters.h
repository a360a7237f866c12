#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class ParticleSystem;
class SceneObject;
class SpriteRenderer;
}  // namespace engine

namespace TobiRK::Minigame::TapWakeUp {

class PoseAnimation;

// The boss walking from the top of the screen to the bottom in the level's time.
class BossController : public engine::Component {
public:
    engine::Ref<PoseAnimation> skeletonAnimation;
    engine::Ref<engine::SceneObject> startTop;
    engine::Ref<engine::SceneObject> endBottom;
    std::string normalAnim = "idle_walk";
    std::string angryAnim = "angry";
    float duration = 0.0f;
    bool moving = false;
    float speed = 0.0f;
    bool done = false;

    void Setup(float moveDuration);
    void Tick(float dt);
    void PlayAnim(const std::string& name, bool loop);
    void PlayMoveAnim() { PlayAnim(normalAnim, true); }
    void ShowAngry() { PlayAnim(angryAnim, true); }
    void Stop() { moving = false; }
    bool ReachedEnd() const { return done; }
};

// The caller who shouts at the sleeper at each tap.
class CallerController : public engine::Component {
public:
    engine::Ref<PoseAnimation> skeletonAnimation;
    std::string idleAnim = "idle";
    std::string callLoopAnim = "attack";
    std::string cheerAnim = "win";
    std::string failAnim = "lose";
    bool isAttacking = false;

    void Start() override;
    void PlayCalling();
    void PlayIdle();
    void PlayCheer();
    void PlayFail();

private:
    engine::Routine ClearAttackNextFrame();
};

// The sleeper: sleeps, shakes at each tap, wakes up once.
class WakeableSeatController : public engine::Component {
public:
    engine::Ref<PoseAnimation> skeletonAnimation;
    std::string sleepAnim = "sleep";
    std::string awakeAnim = "wake up";
    float shakeDuration = 0.15f;
    float shakeOffsetY = 0.15f;
    engine::Ref<engine::ParticleSystem> fxZZZ;

    void Start() override { PlaySleep(); }
    void PlaySleep();
    void PlayAwake();
    void ShakeOnTap();

private:
    engine::TweenHandle shake_;
    engine::Vector3 rest_;
    bool cached_ = false;
};

// A seated extra, mirrored when it sits on the right.
class RightSeatCharacterController : public engine::Component {
public:
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    bool isRightSeat = false;
    void Bind(const std::string& sprite);
};

}  // namespace TobiRK::Minigame::TapWakeUp
