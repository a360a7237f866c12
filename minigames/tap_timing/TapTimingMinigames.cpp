#include "minigames/tap_timing/TapTimingMinigames.h"

#include "core/game/MinigameTable.h"

void RegisterTapTimingMinigames(Pelican::MinigameTable& table) {
    // One line per game, in the order of their hub tiles.
    (void)table;
}
