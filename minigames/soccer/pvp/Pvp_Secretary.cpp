/*
 * Counts both sides' goals, reports each change through onScoreChanged and compares the totals for
 * the final result.
 */
#include "minigames/soccer/pvp/Pvp_Secretary.h"

namespace Pelican::VintorSoccer {

void Pvp_Secretary::Init() {
    playerScore = 0;
    enemyScore = 0;
}

void Pvp_Secretary::IncreaseScore(::Owner owner, int amount) {
    if (owner == ::Owner::ENEMY) {
        enemyScore += amount;
    } else {
        playerScore += amount;
    }
    // Set before the callback runs, so a listener that reads the flag already sees it on.
    if (playerScore + enemyScore > 0) isBlinkOn = true;
    if (onScoreChanged) onScoreChanged(playerScore, enemyScore);
}

LevelResult Pvp_Secretary::DecideResult() const {
    if (playerScore > enemyScore) return LevelResult::Win;
    if (playerScore == enemyScore) return LevelResult::Failed;
    return LevelResult::Lose;
}

}  // namespace Pelican::VintorSoccer
