#pragma once

#include "engine/scene/Component.h"
#include "minigames/tap_timing/core/PopUp.h"

namespace MiniGame::HorseRacing {

// The continue popup of the horse race: the race is loaded again.
class HorseRacingPopUpStrategy : public engine::Component, public PopUpStrategy {
public:
    void ContinueButton() override;
};

}  // namespace MiniGame::HorseRacing
