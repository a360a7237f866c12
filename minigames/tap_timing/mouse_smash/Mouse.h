#pragma once

#include "engine/routine/Routine.h"
#include "engine/scene/Object.h"
#include "minigames/tap_timing/core/RingTargets.h"

namespace engine {
class Animator;
class Transform;
}  // namespace engine

namespace MiniGame::HorseRacing {

// A mouse in its hole in front of a racer. It pops up for one second (its collider, the racer's ring,
// rises into the racer's hammer zone) and ducks back; a smash flattens it.
class Mouse : public SmashTarget {
public:
    engine::Ref<engine::Animator> animator;       // up and down: "Begin", "End"
    engine::Ref<engine::Animator> mouseAnimator;  // the hit reaction: "Beated"
    bool isHit = false;                           // up
    engine::Ref<engine::SceneObject> body;        // the visible mouse, squashed by a smash

    static constexpr float kUpSeconds = 1.0f;
    static constexpr float kUpY = 0.0f;     // local height of the mouse while up
    static constexpr float kDownY = -1.6f;  // and while in its hole

    void MouseOn();
    void MouseBeated() override;

private:
    engine::Routine MouseOnRoutine();
    void Slide(float y, float seconds);
};

}  // namespace MiniGame::HorseRacing
