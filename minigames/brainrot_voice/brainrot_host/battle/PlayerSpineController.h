#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "minigames/brainrot_voice/brainrot_host/BrainRotData.h"

namespace engine {
class Collider2D;
class Image;
class SceneObject;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace TobiRK::Minigame::BrainRot::Battle {

// The player's brainrot at the bottom: one shot per tap once the battle may start.
class PlayerSpineController : public engine::Component {
public:
    engine::Ref<engine::SpriteRenderer> skeletonAnimation;
    std::vector<std::string> skeletonAnimationAll;  // the player picture per skin
    std::function<void(engine::Vector3 at)> projectilePrefab;
    engine::Ref<engine::SceneObject> shootPoint;
    engine::Ref<engine::SceneObject> objTut;
    bool isAttacking = false;
    bool isStartGame = false;
    bool isHaveTut = false;
    int shots = 0;

    static constexpr const char* kTutKey = "isTutBattleBrainRot";

    void Attack();
    void ChangeBrainrot(int skin);
    void Win();
    void Lose();

    void Start() override;
    void Update() override;
};

}  // namespace TobiRK::Minigame::BrainRot::Battle
