#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class SceneObject;
struct Collision2D;
}  // namespace engine

namespace TobiRK::SaveDoge {

// A dog: a wall hurts it, a trap kills it; either loses the level. Its look plays the in-game pose while
// the level runs, the win pose after a win and the lose pose once when it is hurt.
class ActorSave : public engine::Component {
public:
    static constexpr float kInGameSeconds = 0.6f;
    static constexpr float kWinSeconds = 0.3f;
    static constexpr float kLoseSeconds = 0.3f;

    engine::Ref<engine::SceneObject> skeletonActor;  // the look the poses move
    std::string animation;                           // the pose playing

    void ChangeInGame();
    void ChangeWin();
    // Plays the hurt sound and the lose pose once.
    void ChangeLose();
    void OnCollisionEnter2D(const engine::Collision2D& c) override;

private:
    // Stops the pose playing and puts the look back to its rest scale and height.
    void StopPose();
    bool hasRest_ = false;
    engine::Vector3 restScale_;
    engine::Vector3 restPosition_;
};

}  // namespace TobiRK::SaveDoge
