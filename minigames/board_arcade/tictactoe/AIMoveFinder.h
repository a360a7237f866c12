#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "minigames/board_arcade/tictactoe/AIDifficulty.h"
#include "minigames/board_arcade/tictactoe/BoardState.h"
#include "minigames/board_arcade/tictactoe/PlayerTurn.h"

namespace engine {
class Random;
}

namespace TicTacToe::SamoLD {

// The computer player's choice of a cell for the side to move, at each level. It works on a board it may
// write test marks into; every test mark is taken back before the next cell is tried, so the board is
// unchanged when a call returns.
class AIMoveFinder {
public:
    using Cell = BoardState::Cell;

    AIMoveFinder(BoardState& board, PlayerTurn sideToMove, engine::Random& random);

    // The cell the level plays; none for AIDifficulty::None, on a full board, or when no rule yields one.
    std::optional<Cell> Choose(AIDifficulty difficulty);

    std::optional<Cell> PlayRandom();
    std::optional<Cell> PlayMedium();
    std::optional<Cell> PlayHard();
    std::optional<Cell> PlayChallenge();

    // The side to move's mark, or the opponent's when isBlock.
    TileState GetTileState(bool isBlock) const;
    std::vector<Cell> GetEmptyTiles() const { return board_.GetEmptyTiles(); }
    bool IsInBounds(int row, int col) const { return board_.IsInBounds(row, col); }

    int CountInDirection(int startRow, int startCol, int dx, int dy, TileState state) const;
    int GetLineLength(Cell cell, int dx, int dy, TileState state) const;
    int GetMaxLineLength(Cell cell, TileState state) const;
    // The cell holds a test mark: does it complete a run of the win length?
    bool CheckTemporaryWin(Cell cell) const;
    bool CheckLinePotential(Cell cell, int dx, int dy, TileState state) const;
    int CountPotentialWinningLines(Cell cell, TileState state) const;
    bool IsCenter(Cell cell) const;
    int CountNearbyAllies(Cell cell, TileState state) const;

    std::optional<Cell> FindWinningMove(TileState state);
    std::optional<Cell> FindDangerousMove(TileState state, int dangerThreshold) const;
    std::optional<Cell> FindForkMove(TileState state);
    std::optional<Cell> FindBestTileByScoring() const;

    std::optional<Cell> MinimaxMove();
    int Minimax(int depth, bool isMaximizing, int alpha, int beta);
    bool IsGameOver() const;
    int EvaluateBoard() const;
    int EvaluateLines(TileState state) const;
    int EvaluateLine(int startRow, int startCol, int dx, int dy, TileState state) const;
    bool HasPlayerWon(TileState state) const;

    // Calls of Minimax since this finder was made (for checking the search's depth limit and cut-offs).
    int64_t minimaxCalls() const { return minimaxCalls_; }

private:
    struct SearchBoard;
    // lastCell: the cell marked just before this node (game-over checks look at its lines), or none.
    int Search(SearchBoard& search, int depth, bool isMaximizing, int alpha, int beta, size_t lastCell);

    BoardState& board_;
    PlayerTurn side_;
    engine::Random& random_;
    int64_t minimaxCalls_ = 0;
};

}  // namespace TicTacToe::SamoLD
