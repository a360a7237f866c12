/*
 * Gives typed access to the icon board's buttons and manager, which the base class stores under
 * their colour-game types.
 */
#include "minigames/challenge/guess/UIGameplayGuessIcon.h"

#include "minigames/challenge/guess/ButtonChooseIcon.h"
#include "minigames/challenge/guess/GuessIconManager.h"

namespace Challenge::Guess {

// Builds a new list on each call and leaves out entries of another type.
std::vector<ButtonChooseIcon*> UIGameplayGuessIcon::btnChooseIcon() const {
    std::vector<ButtonChooseIcon*> buttons;
    for (const engine::Ref<ButtonChooseColor>& button : btnChooseColor)
        if (auto* icon = dynamic_cast<ButtonChooseIcon*>(button.get())) buttons.push_back(icon);
    return buttons;
}

// Null if the manager is unset or not an icon manager.
GuessIconManager* UIGameplayGuessIcon::guessIconManager() const {
    return dynamic_cast<GuessIconManager*>(guessColorManager.get());
}

}  // namespace Challenge::Guess
