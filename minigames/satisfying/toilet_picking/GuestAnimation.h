#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace Quillo::Minigame::ToiletPicking {

// A guest's animation state machine: the last trigger fired and the float parameters its poses blend by.
class GuestAnimation : public engine::Component {
public:
    std::string lastTrigger = "isIdle";
    float angryFactor = 0.0f;
    float peeFactor = 0.0f;
    float offsetFactor = 0.0f;

    void ToggleWaiting() { Trigger("isIdle"); }
    void TogglePeeing() { Trigger("isPee"); }
    void ToggleLanding() { Trigger("isLand"); }
    void ToggleJump() { Trigger("isJump"); }
    void ToggleAngry(float factor);
    void TogglePeeSweat(float factor) { peeFactor = factor; }
    // Offsets the idle loop by a random [0, 0.1] so waiting guests do not move in step.
    void RandomizeWaiting();

private:
    void Trigger(const char* name) { lastTrigger = name; }
};

}  // namespace Quillo::Minigame::ToiletPicking
