#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "minigames/board_arcade/tictactoe/TileState.h"

namespace TicTacToe::SamoLD {

// The marks on a board of rows x columns cells, with the run length that wins. Cells are kept row-major,
// row 0 at the top and column 0 at the left; every walk over the board uses that order.
class BoardState {
public:
    struct Cell {
        int row = 0;
        int col = 0;
        bool operator==(const Cell&) const = default;
    };

    BoardState() = default;
    // An empty board; sizes below 1 are raised to 1, a win length below 1 to 1.
    BoardState(int rows, int cols, int winLength);
    // A board from text, one string per row: 'x'/'X', 'o'/'O', anything else empty. The row count is the
    // number of strings and the column count the longest string.
    static BoardState FromRows(const std::vector<std::string_view>& rows, int winLength);

    int rows() const { return rows_; }
    int cols() const { return cols_; }
    int winLength() const { return winLength_; }
    void setWinLength(int winLength) { winLength_ = winLength < 1 ? 1 : winLength; }

    bool IsInBounds(int row, int col) const { return row >= 0 && row < rows_ && col >= 0 && col < cols_; }
    // None off the board.
    TileState Get(int row, int col) const;
    TileState Get(Cell cell) const { return Get(cell.row, cell.col); }
    // Ignored off the board.
    void Set(int row, int col, TileState state);
    void Set(Cell cell, TileState state) { Set(cell.row, cell.col, state); }

    bool IsBoardFull() const;
    // The empty cells in board order.
    std::vector<Cell> GetEmptyTiles() const;
    int Count(TileState state) const;

    // One line per row, 'x', 'o' and '.'.
    std::string ToText() const;

private:
    int rows_ = 0;
    int cols_ = 0;
    int winLength_ = 3;
    std::vector<TileState> cells_;
};

}  // namespace TicTacToe::SamoLD
