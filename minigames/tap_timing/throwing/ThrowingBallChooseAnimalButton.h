#pragma once

#include "minigames/tap_timing/core/ChooseAnimalButton.h"

namespace MiniGame::ThrowingBall {

// The throwing game's animal button: like the tap-timing games' one, but a choice plays no click.
class ThrowingBallChooseAnimalButton : public HorseRacing::ChooseAnimalButton {
public:
    ThrowingBallChooseAnimalButton() { clickSound = false; }
};

}  // namespace MiniGame::ThrowingBall
