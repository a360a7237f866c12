/*
 * Hands the player the frog once, through the callback, before the base chooser's own enabling
 * runs.
 */
#include "minigames/tap_timing/throwing/ThrowingBallChangeAnimal.h"

namespace MiniGame::ThrowingBall {

void ThrowingBallChangeAnimal::OnEnable() {
    if (!dressed_) {
        dressed_ = true;
        if (player) player(AnimalRider::Frog);
    }
    ChooseAnimal::OnEnable();
}

}  // namespace MiniGame::ThrowingBall
