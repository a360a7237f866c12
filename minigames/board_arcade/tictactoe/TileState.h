#pragma once

#include <cstdint>
#include <string_view>

namespace TicTacToe::SamoLD {

// What stands on a cell.
enum class TileState : int32_t { None = 0, X_State = 1, O_State = 2 };

constexpr std::string_view ToString(TileState state) {
    switch (state) {
        case TileState::X_State:
            return "X_State";
        case TileState::O_State:
            return "O_State";
        case TileState::None:
            break;
    }
    return "None";
}

// The other side's mark; None stays None.
constexpr TileState Opposite(TileState state) {
    if (state == TileState::X_State) return TileState::O_State;
    if (state == TileState::O_State) return TileState::X_State;
    return TileState::None;
}

}  // namespace TicTacToe::SamoLD
