/*
 * Gives the movement patterns their shared access to the object's local position and the engine
 * clock, so that a pattern holds just its own path and state.
 */
#include "minigames/brainrot_voice/brainrot_host/shooting/IMovingStrategy.h"

#include "engine/core/Engine.h"
#include "engine/scene/Transform.h"

namespace Minigame::ValdekJO::BrainrotShooting {

engine::Vector3 MovingStrategyComponent::Pos() const {
    return transform()->localPosition();
}
void MovingStrategyComponent::Put(engine::Vector3 p) {
    transform()->setLocalPosition(p);
}
float MovingStrategyComponent::Dt() const {
    return engine().time().deltaTime;
}
float MovingStrategyComponent::Now() const {
    return static_cast<float>(engine().time().time);
}

}  // namespace Minigame::ValdekJO::BrainrotShooting
