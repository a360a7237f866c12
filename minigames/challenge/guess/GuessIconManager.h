#pragma once

#include <functional>
#include <string>
#include <vector>

#include "minigames/challenge/guess/GuessColorManager.h"

namespace Challenge::Guess {

class UIGameplayGuessIcon;

// The twin of the colour game: the odd button shows a slightly different picture instead of a colour.
class GuessIconManager : public GuessColorManager {
public:
    std::vector<std::string> spriteNormal;
    std::vector<std::string> spriteDifference;
    // The board template: builds a fresh icon board under the parent.
    std::function<UIGameplayGuessIcon*(engine::SceneObject* parent)> UIGameplayGuessIconOrigin;

    // The board shown.
    UIGameplayGuessIcon* uIGameplayGuessIcon() const;
    int PairCount() const override;

protected:
    void Paint(ButtonChooseColor* button, int pair, bool different) override;
    std::string NormalInstruction() const override { return "Choose the difference icon"; }
    void OnNewBoardNormal() override {}
    UIGameplayGuessColor* NewBoard(engine::SceneObject* parent) override;
};

}  // namespace Challenge::Guess
