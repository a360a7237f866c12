#pragma once

#include "engine/scene/Component.h"
#include "minigames/tap_timing/core/PopUp.h"

namespace MiniGame::HorseRacing {

// The continue popup of the beat-jumping game: the game is loaded again.
class JumpingQuabiPopUpStrategy : public engine::Component, public PopUpStrategy {
public:
    void ContinueButton() override;
};

}  // namespace MiniGame::HorseRacing
