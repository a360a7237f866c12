#pragma once

namespace Pelican {
class MinigameTable;
}

// Registers the scream-chicken family's minigames.
void RegisterScreamChickenMinigames(Pelican::MinigameTable& table);
