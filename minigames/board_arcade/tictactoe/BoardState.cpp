/*
 * Keeps the marks of a board in one flat vector and answers questions about them. Get and Set
 * check the bounds before turning row and column into an index, so a walk may step over the edge
 * and simply read an empty cell. Full-board and count queries scan the vector directly, since
 * position does not matter to them.
 */
#include "minigames/board_arcade/tictactoe/BoardState.h"

#include <algorithm>

namespace TicTacToe::SamoLD {

// The sizes are raised before the vector is sized from them, as rows_ and cols_ are declared ahead
// of cells_; 0 by 0 gives one empty cell.
BoardState::BoardState(int rows, int cols, int winLength)
    : rows_(std::max(rows, 1)),
      cols_(std::max(cols, 1)),
      winLength_(std::max(winLength, 1)),
      cells_(static_cast<size_t>(rows_ * cols_), TileState::None) {}

// Short rows are padded with empty cells: "xo" and "x" give a 2 by 2 board whose cell (1, 1) is
// empty. An empty list gives a single empty cell.
BoardState BoardState::FromRows(const std::vector<std::string_view>& rows, int winLength) {
    size_t width = 0;
    for (auto r : rows) width = std::max(width, r.size());
    BoardState board(static_cast<int>(rows.size()), static_cast<int>(width), winLength);
    for (size_t i = 0; i < rows.size(); ++i)
        for (size_t j = 0; j < rows[i].size(); ++j) {
            char c = rows[i][j];
            TileState s = TileState::None;
            if (c == 'x' || c == 'X') s = TileState::X_State;
            if (c == 'o' || c == 'O') s = TileState::O_State;
            board.Set(static_cast<int>(i), static_cast<int>(j), s);
        }
    return board;
}

TileState BoardState::Get(int row, int col) const {
    if (!IsInBounds(row, col)) return TileState::None;
    // With 3 columns, cell (1, 2) is at index 1 * 3 + 2 = 5.
    return cells_[static_cast<size_t>(row * cols_ + col)];
}

void BoardState::Set(int row, int col, TileState state) {
    if (!IsInBounds(row, col)) return;
    cells_[static_cast<size_t>(row * cols_ + col)] = state;
}

// A default-constructed board has no cells at all and therefore counts as full.
bool BoardState::IsBoardFull() const {
    return std::none_of(cells_.begin(), cells_.end(), [](TileState s) { return s == TileState::None; });
}

std::vector<BoardState::Cell> BoardState::GetEmptyTiles() const {
    std::vector<Cell> out;
    for (int i = 0; i < rows_; ++i)
        for (int j = 0; j < cols_; ++j)
            if (Get(i, j) == TileState::None) out.push_back({i, j});
    return out;
}

int BoardState::Count(TileState state) const {
    return static_cast<int>(std::count(cells_.begin(), cells_.end(), state));
}

std::string BoardState::ToText() const {
    std::string out;
    for (int i = 0; i < rows_; ++i) {
        for (int j = 0; j < cols_; ++j) {
            TileState s = Get(i, j);
            out += s == TileState::X_State ? 'x' : s == TileState::O_State ? 'o' : '.';
        }
        out += '\n';
    }
    return out;
}

}  // namespace TicTacToe::SamoLD
