#pragma once

#include <string>

namespace Pelican::LeftOrRight {

// The battle's analytics game mode: the running minigame's LEVEL_NAME name, "_" and "battle".
std::string BattleGameMode();

}  // namespace Pelican::LeftOrRight
