#pragma once

#include <array>
#include <functional>
#include <vector>

#include "core/SharedEnums.h"
#include "engine/core/Math.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "minigames/soccer/campaign/PlayerState.h"

namespace engine {
class BoxCollider2D;
class Collider2D;
class SceneObject;
class SpriteRenderer;
class Transform;
}  // namespace engine
class PvpProjectile;

namespace Pelican::VintorSoccer {

class GoalFlag;
class PvpCollisionHandler;

struct ColliderInfo {
    engine::Vector2 offset, size;
};

// One side's goal. A registered ball that enters its goal-line trigger and leaves it again while the
// goal is available scores for the other side; the celebration then hands the match on. The shrink-goal
// boosters swap the normal goal for a smaller one.
class Pvp_Goal : public engine::Component {
public:
    using Effect = std::function<void(engine::Vector3 at)>;

    ::Owner owner = ::Owner::PLAYER;
    Effect fxConfetti, fxDisappear;
    engine::Ref<engine::SceneObject> center;
    engine::Ref<GoalFlag> goalFlag;
    std::vector<engine::Ref<engine::SpriteRenderer>> arrRenderer;
    engine::Ref<engine::BoxCollider2D> goalLineCollider;
    std::array<engine::Ref<engine::SceneObject>, 2> arrVisuals, arrMinimapObjects;
    std::array<ColliderInfo, 2> arrColliderInfo{};
    engine::Ref<PvpCollisionHandler> collisionHandler;
    std::vector<const engine::Collider2D*> listTriggeredBalls;
    bool isAvailable = true;
    bool isShrunk = false;

    ::Owner Owner() const { return owner; }
    engine::Vector3 Center() const;
    GoalFlag* Flag() const { return goalFlag.get(); }

    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;

    void ToggleAvailable(bool on);
    void Shrink();
    void BackToNormal();
    engine::Routine GoalCelebrate(engine::Ref<PvpProjectile> ball);

private:
    void SetForm(int index);
};

}  // namespace Pelican::VintorSoccer
