#pragma once

#include "minigames/tap_timing/core/ChooseAnimal.h"

namespace MiniGame::ThrowingBall {

// The contest's lobby chooser: the player starts as the frog, and from level 1 on picks a catalogue animal
// the way the tap-timing games' chooser offers it.
class ThrowingBallChangeAnimal : public HorseRacing::ChooseAnimal {
public:
    void OnEnable() override;

private:
    bool dressed_ = false;
};

}  // namespace MiniGame::ThrowingBall
