#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class AnimationState;
class SceneObject;
class SkeletonAnimation;
class TrackEntry;
}  // namespace engine

namespace TobiRK::Minigame::BrainRot::Battle {

// The player's brainrot at the bottom: its skeleton plays the attack once per tap and falls back to the
// idle loop, the win loop or the lose pose at the end; one shot per tap once the battle may start. Each
// chooser skin has its own skeleton and projectile.
class PlayerSpineController : public engine::Component {
public:
    std::string idleAnimation = "idle";
    std::string attackAnimation = "attack";
    std::string winAnimation = "win";
    std::string loseAnimation = "lose";
    engine::Ref<engine::SkeletonAnimation> skeletonAnimation;
    // One skeleton template (a template path) per chooser skin.
    std::vector<std::string> skeletonAnimationAll;
    engine::AnimationState* animationState = nullptr;
    bool isAttacking = false;
    std::function<void(engine::Vector3 at)> projectilePrefab;
    // One projectile per chooser skin.
    std::vector<std::function<void(engine::Vector3 at)>> projectilePrefabAll;
    engine::Ref<engine::SceneObject> shootPoint;
    engine::Ref<engine::SceneObject> objTut;
    bool isStartGame = false;
    bool isHaveTut = false;
    int shots = 0;

    static constexpr const char* kTutKey = "isTutBattleBrainRot";

    void Attack();
    void ChangeBrainrot(int skin);
    void Win();
    void Lose();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Listen(engine::SkeletonAnimation* skeleton);
    void Play(const std::string& animation, bool loop);
    void OnAnimationComplete(engine::TrackEntry* entry);
    engine::AnimationState* listened_ = nullptr;
    int completeToken_ = 0;
    engine::TweenHandle pose_;
};

}  // namespace TobiRK::Minigame::BrainRot::Battle
