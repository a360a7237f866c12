#include "minigames/brainrot_voice/brainrot_host/shooting/StraightMovingStrategy.h"

#include <algorithm>

#include "minigames/brainrot_voice/brainrot_host/shooting/BrainRotShootingManager.h"

namespace Minigame::ValdekJO::BrainrotShooting {

void StraightMovingStrategy::ResetPosition() {
    Put(vertical_ ? engine::Vector3{0, -1, 0} : engine::Vector3{-1, 0, 0});
    // The speed grows with the shooting counter: 1 + (L - 1) / 8 times the scene's speed. It is taken
    // from the scene's speed each time, so that targets of later levels in one visit do not compound it.
    if (baseSpeed_ < 0.0f) baseSpeed_ = speed;
    const BrainRotShootingManager* manager = BrainRotShootingManager::Instance.get();
    const int level = std::max(1, manager ? manager->currentLevelIndex : 1);
    speed = baseSpeed_ * (1.0f + static_cast<float>(level - 1) / 8.0f);
    direction = 1.0f;
}

void StraightMovingStrategy::Moving() {
    engine::Vector3 p = Pos();
    float& axis = vertical_ ? p.y : p.x;
    axis += speed * direction * Dt();
    if (axis >= 1.0f) direction = -1.0f;
    if (axis <= -1.0f) direction = 1.0f;
    Put(p);
}

}  // namespace Minigame::ValdekJO::BrainrotShooting
