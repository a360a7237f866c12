#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "minigames/brainrot_voice/brainrot_host/shooting/IMovingStrategy.h"

namespace engine {
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace Minigame::ValdekJO::BrainrotShooting {

// The moving target: a sequence of patterns per level, one per target, drawn by weights that depend on the
// level (the spiral only from level 5 on). The five patterns are components of the same object, collected
// when it is created in the order horizontal, vertical, cross, sine, spiral (a missing one is added with its
// defaults).
class BrainrotMoving : public engine::Component {
public:
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    std::vector<engine::Ref<MovingStrategyComponent>> movingStrategies;
    std::vector<int> selectedStrategyInLevel;  // indices into movingStrategies, one per target
    int currentStrategyIndex = 0;
    int movingStrategy = -1;  // the pattern of the current target, or -1 before the first

    static std::vector<int> GetWeightsForLevel(int level);
    void SetStrategiesForLevel(int level, int amount);
    void SetStrategy();
    void UpdateInPlay();
    void SetupSprite(const std::string& sprite);
    void RemoveStrategy();

    void Awake() override;
};

}  // namespace Minigame::ValdekJO::BrainrotShooting
