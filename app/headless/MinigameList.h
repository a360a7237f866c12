#pragma once

#include <string>
#include <vector>

namespace app {

// One line per minigame, tab-separated: its LEVEL_NAME name (or its own word, for a minigame without a
// LEVEL_NAME value), its hub title ("-" when the hub has none), and "built" or "placeholder".
std::vector<std::string> MinigameListLines();

}  // namespace app
