#pragma once

namespace Pelican {
class MinigameTable;
}

// Registers the jigsaw, prediction and path family's minigames.
void RegisterJigsawPredictionMinigames(Pelican::MinigameTable& table);
