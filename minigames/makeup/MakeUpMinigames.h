#pragma once

namespace Pelican {
class MinigameTable;
}

// Registers the make-up family's minigames in the minigame table.
void RegisterMakeUpMinigames(Pelican::MinigameTable& table);
