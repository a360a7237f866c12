#pragma once

namespace Pelican {
class MinigameTable;
}

// Registers the soccer family's minigames and what the shared end screens need of them.
void RegisterSoccerMinigames(Pelican::MinigameTable& table);
