#pragma once

namespace Pelican {
class MinigameTable;
}

// Registers the pet, music and microphone family's minigames.
void RegisterPetsMusicMinigames(Pelican::MinigameTable& table);
