#pragma once

#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace Minigame::ValdekJO::BrainrotShooting {

// One movement pattern of the shooting target, in the target parent's local units.
class IMovingStrategy {
public:
    virtual ~IMovingStrategy() = default;
    virtual void ResetPosition() = 0;
    virtual void Moving() = 0;
};

// The moving target: a sequence of patterns per level, one per target, drawn by weights that depend on the
// level (the spiral only from level 5 on).
class BrainrotMoving : public engine::Component {
public:
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    std::vector<std::unique_ptr<IMovingStrategy>>
        movingStrategies;  // horizontal, vertical, cross, sine, spiral
    std::vector<int> selectedStrategyInLevel;
    int currentStrategyIndex = 0;
    int movingStrategy = -1;

    static std::vector<int> GetWeightsForLevel(int level);
    void SetStrategiesForLevel(int level, int amount);
    void SetStrategy();
    void UpdateInPlay();
    void RemoveStrategy();

    void Awake() override;
};

}  // namespace Minigame::ValdekJO::BrainrotShooting
