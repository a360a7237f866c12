#pragma once

#include "minigames/challenge/guess/ButtonChooseColor.h"

namespace Challenge::Guess {

// One button of an icon board: its image takes the pair's picture instead of a tint.
class ButtonChooseIcon : public ButtonChooseColor {};

}  // namespace Challenge::Guess
