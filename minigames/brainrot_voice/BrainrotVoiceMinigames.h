#pragma once

namespace Pelican {
class MinigameTable;
}

// Registers the brainrot, merge and voice-runner minigames with the minigame table.
void RegisterBrainrotVoiceMinigames(Pelican::MinigameTable& table);
