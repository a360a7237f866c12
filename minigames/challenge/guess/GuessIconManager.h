#pragma once

#include <string>
#include <vector>

#include "minigames/challenge/guess/GuessColorManager.h"

namespace Challenge::Guess {

// The twin of the colour game: the odd button shows a slightly different picture instead of a colour.
class GuessIconManager : public GuessColorManager {
public:
    std::vector<std::string> spriteNormal;
    std::vector<std::string> spriteDifference;

    int PairCount() const override;

protected:
    void Paint(ButtonChooseColor* button, int pair, bool different) override;
    std::string NormalInstruction() const override { return "Choose the difference icon"; }
    void OnNewBoardNormal() override {}
};

}  // namespace Challenge::Guess
