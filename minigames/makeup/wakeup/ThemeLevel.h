#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace TobiRK::Minigame::TapWakeUp {

class BossController;
class CallerController;
class RightSeatCharacterController;
class WakeableSeatController;

// One room of the race: the sleeper, the caller, the boss and five seated extras.
class ThemeLevel : public engine::Component {
public:
    std::vector<std::string> rightSeatSprites;
    engine::Ref<BossController> boss;
    engine::Ref<CallerController> leftCaller;
    engine::Ref<WakeableSeatController> wakeableSeat;
    std::array<engine::Ref<RightSeatCharacterController>, 5> rightSeats;
};

}  // namespace TobiRK::Minigame::TapWakeUp
