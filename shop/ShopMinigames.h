#pragma once

namespace Pelican {
class MinigameTable;
}

// Registers the minigames the shop room builds (the fashion minigame).
void RegisterShopMinigames(Pelican::MinigameTable& table);
