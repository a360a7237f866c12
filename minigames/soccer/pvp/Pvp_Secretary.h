#pragma once

#include <functional>

#include "core/SharedEnums.h"
#include "minigames/soccer/campaign/PlayerState.h"

namespace Pelican::VintorSoccer {

// The score keeper of a turn-based match.
class Pvp_Secretary {
public:
    int amountToWin = 3;
    int playerScore = 0;
    int enemyScore = 0;
    bool isBlinkOn = false;  // the stadium's blink effect, on from the first goal
    std::function<void(int player, int enemy)> onScoreChanged;

    void Init();
    void IncreaseScore(::Owner owner, int amount);
    LevelResult DecideResult() const;  // a draw answers Failed
    bool CheckIfPlayerWin() const { return playerScore >= amountToWin; }
    bool CheckIfPlayerLose() const { return enemyScore >= amountToWin; }
};

}  // namespace Pelican::VintorSoccer
