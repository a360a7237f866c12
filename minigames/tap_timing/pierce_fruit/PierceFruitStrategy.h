#pragma once

#include "engine/scene/Component.h"
#include "minigames/tap_timing/core/PopUp.h"

namespace MiniGame::HorseRacing {

// The continue popup of the pierce-fruit game: the game is loaded again.
class PierceFruitStrategy : public engine::Component, public PopUpStrategy {
public:
    void ContinueButton() override;
};

}  // namespace MiniGame::HorseRacing
