/*
 * Judges a move by the lines through the cell just marked. ResultAfterMove reads the mark,
 * CheckWin tries the directions, and CheckDirection joins the runs that CollectInDirection finds
 * on either side.
 */
#include "minigames/board_arcade/tictactoe/BoardRules.h"

namespace TicTacToe::SamoLD {

// Five columns need 3 in a row, six to eight need 4, and nine or more need 5.
int BoardRules::WinLengthFor(int colGrid) {
    if (colGrid < 6) return 3;
    if (colGrid < 9) return 4;
    return 5;
}

std::vector<BoardState::Cell> BoardRules::CollectInDirection(const BoardState& board, int startRow,
                                                             int startCol, int dx, int dy, TileState state) {
    std::vector<BoardState::Cell> out;
    // A zero step would never leave the start cell.
    if (dx == 0 && dy == 0) return out;
    int r = startRow + dx;
    int c = startCol + dy;
    while (board.IsInBounds(r, c) && board.Get(r, c) == state) {
        out.push_back({r, c});
        r += dx;
        c += dy;
    }
    return out;
}

bool BoardRules::CheckDirection(const BoardState& board, BoardState::Cell cell, int dirX, int dirY,
                                std::vector<BoardState::Cell>* line) {
    TileState state = board.Get(cell);
    std::vector<BoardState::Cell> run{cell};
    auto back = CollectInDirection(board, cell.row, cell.col, -dirX, -dirY, state);
    auto ahead = CollectInDirection(board, cell.row, cell.col, dirX, dirY, state);
    run.insert(run.end(), back.begin(), back.end());
    run.insert(run.end(), ahead.begin(), ahead.end());
    if (static_cast<int>(run.size()) < board.winLength()) return false;
    // Holds the played cell first, then each side going outwards, and may be longer than the win
    // length. It is written only on a win.
    if (line) *line = std::move(run);
    return true;
}

bool BoardRules::CheckWin(const BoardState& board, BoardState::Cell cell,
                          std::vector<BoardState::Cell>* winningTiles) {
    for (const Direction& d : kDirections)
        if (CheckDirection(board, cell, d.dx, d.dy, winningTiles)) return true;
    return false;
}

GameState BoardRules::ResultAfterMove(const BoardState& board, BoardState::Cell cell,
                                      std::vector<BoardState::Cell>* winningTiles) {
    TileState state = board.Get(cell);
    // Tested before the full board, so a win with the last free cell is not taken for a draw.
    if (state != TileState::None && CheckWin(board, cell, winningTiles))
        return state == TileState::X_State ? GameState::X_Win : GameState::O_Win;
    if (board.IsBoardFull()) return GameState::Draw;
    return GameState::None;
}

}  // namespace TicTacToe::SamoLD
