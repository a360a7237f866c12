#pragma once

#include <array>
#include <vector>

#include "minigames/board_arcade/tictactoe/BoardState.h"
#include "minigames/board_arcade/tictactoe/GameState.h"

namespace TicTacToe::SamoLD {

// The win rules of the board, free of any scene: the win length that follows from the board size and the
// check for a run through the cell just played.
class BoardRules {
public:
    struct Direction {
        int dx;  // row step
        int dy;  // column step
    };
    // Vertical, horizontal, down-right diagonal, down-left diagonal: the order in which a win is looked for.
    static constexpr std::array<Direction, 4> kDirections{{{1, 0}, {0, 1}, {1, 1}, {1, -1}}};

    // 3 below 6 columns, 4 below 9, else 5.
    static int WinLengthFor(int colGrid);

    // The cells from (startRow + dx, startCol + dy) onwards, stepping by (dx, dy), while they are on the
    // board and hold `state`. The start cell itself is not collected.
    static std::vector<BoardState::Cell> CollectInDirection(const BoardState& board, int startRow,
                                                            int startCol, int dx, int dy, TileState state);
    // The run through `cell` along one direction: the cell, then the cells collected by -d, then by +d, all
    // with the cell's own state. True when it holds at least the win length; the run is written to `line`
    // (whole, even when longer than the win length).
    static bool CheckDirection(const BoardState& board, BoardState::Cell cell, int dirX, int dirY,
                               std::vector<BoardState::Cell>* line = nullptr);
    // The first direction in kDirections that wins through `cell`; its run goes to `winningTiles`.
    static bool CheckWin(const BoardState& board, BoardState::Cell cell,
                         std::vector<BoardState::Cell>* winningTiles = nullptr);
    // The result once `cell` has been played: its side wins, else a full board is a draw, else None.
    static GameState ResultAfterMove(const BoardState& board, BoardState::Cell cell,
                                     std::vector<BoardState::Cell>* winningTiles = nullptr);
};

}  // namespace TicTacToe::SamoLD
