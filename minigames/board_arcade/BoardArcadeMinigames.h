#pragma once

namespace Pelican {
class MinigameTable;
}

// Registers the board and arcade family's minigames, one line per game.
void RegisterBoardArcadeMinigames(Pelican::MinigameTable& table);
