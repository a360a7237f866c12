#pragma once

namespace Pelican {
class MinigameTable;
}

// Registers the satisfying family's minigames and what the shared end screens need of them.
void RegisterSatisfyingMinigames(Pelican::MinigameTable& table);
