#pragma once

#include <vector>

#include "minigames/challenge/guess/UIGameplayGuessColor.h"

namespace Challenge::Guess {

class ButtonChooseIcon;
class GuessIconManager;

// A board of the icon game: equal pictures but one. Its buttons are icon buttons and its manager the icon
// game's; both are kept in the colour board's lists.
class UIGameplayGuessIcon : public UIGameplayGuessColor {
public:
    std::vector<ButtonChooseIcon*> btnChooseIcon() const;
    GuessIconManager* guessIconManager() const;
};

}  // namespace Challenge::Guess
