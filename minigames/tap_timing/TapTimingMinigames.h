#pragma once

namespace Pelican {
class MinigameTable;
}

// Registers the tap-timing family's minigames: the races and contests, the ball-throwing contest and the
// one-stroke puzzle.
void RegisterTapTimingMinigames(Pelican::MinigameTable& table);
