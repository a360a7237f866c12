/*
 * Names the side to move and maps it to its tile mark or its opponent, also in constant
 * expressions.
 */
#pragma once

#include <cstdint>

#include "minigames/board_arcade/tictactoe/TileState.h"

namespace TicTacToe::SamoLD {

// The side to move.
enum class PlayerTurn : int32_t { Player_X = 0, Player_O = 1 };

constexpr TileState StateOf(PlayerTurn side) {
    return side == PlayerTurn::Player_X ? TileState::X_State : TileState::O_State;
}

// Applying it twice gives back the same side.
constexpr PlayerTurn Other(PlayerTurn side) {
    return side == PlayerTurn::Player_X ? PlayerTurn::Player_O : PlayerTurn::Player_X;
}

}  // namespace TicTacToe::SamoLD
