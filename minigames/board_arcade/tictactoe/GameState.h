#pragma once

#include <cstdint>

namespace TicTacToe::SamoLD {

// The result of the game on the board; None while it goes on.
enum class GameState : int32_t { None = 0, X_Win = 1, O_Win = 2, Draw = 3 };

}  // namespace TicTacToe::SamoLD
