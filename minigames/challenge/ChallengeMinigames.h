#pragma once

namespace Pelican {
class MinigameTable;
}

// Registers the challenge family's games, one line per game. None of them has a LEVEL_NAME value: each is
// an entry of the unnamed list under its word, and CHALLENGE play runs through them in this order.
void RegisterChallengeMinigames(Pelican::MinigameTable& table);
