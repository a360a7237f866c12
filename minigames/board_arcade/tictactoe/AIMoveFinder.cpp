#include "minigames/board_arcade/tictactoe/AIMoveFinder.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

#include "engine/core/Random.h"
#include "minigames/board_arcade/tictactoe/BoardRules.h"

namespace TicTacToe::SamoLD {

namespace {
constexpr int kMaxSearchDepth = 4;
}

AIMoveFinder::AIMoveFinder(BoardState& board, PlayerTurn sideToMove, engine::Random& random)
    : board_(board), side_(sideToMove), random_(random) {}

std::optional<AIMoveFinder::Cell> AIMoveFinder::Choose(AIDifficulty difficulty) {
    switch (difficulty) {
        case AIDifficulty::Easy:
            return PlayRandom();
        case AIDifficulty::Medium:
            return PlayMedium();
        case AIDifficulty::Hard:
            return PlayHard();
        case AIDifficulty::Challenge:
            return PlayChallenge();
        case AIDifficulty::None:
            break;
    }
    return std::nullopt;
}

TileState AIMoveFinder::GetTileState(bool isBlock) const {
    TileState own = StateOf(side_);
    return isBlock ? Opposite(own) : own;
}

int AIMoveFinder::CountInDirection(int startRow, int startCol, int dx, int dy, TileState state) const {
    int count = 0;
    int r = startRow + dx;
    int c = startCol + dy;
    while (board_.IsInBounds(r, c) && board_.Get(r, c) == state) {
        ++count;
        r += dx;
        c += dy;
    }
    return count;
}

int AIMoveFinder::GetLineLength(Cell cell, int dx, int dy, TileState state) const {
    return CountInDirection(cell.row, cell.col, dx, dy, state) +
           CountInDirection(cell.row, cell.col, -dx, -dy, state) + 1;
}

int AIMoveFinder::GetMaxLineLength(Cell cell, TileState state) const {
    int best = 0;
    for (const auto& d : BoardRules::kDirections)
        best = std::max(best, GetLineLength(cell, d.dx, d.dy, state));
    return best;
}

bool AIMoveFinder::CheckTemporaryWin(Cell cell) const {
    return BoardRules::CheckWin(board_, cell);
}

bool AIMoveFinder::CheckLinePotential(Cell cell, int dx, int dy, TileState state) const {
    return GetLineLength(cell, dx, dy, state) >= board_.winLength() - 1;
}

int AIMoveFinder::CountPotentialWinningLines(Cell cell, TileState state) const {
    int lines = 0;
    for (const auto& d : BoardRules::kDirections)
        if (CheckLinePotential(cell, d.dx, d.dy, state)) ++lines;
    return lines;
}

bool AIMoveFinder::IsCenter(Cell cell) const {
    return std::abs(cell.row - board_.rows() / 2) <= 1 && std::abs(cell.col - board_.cols() / 2) <= 1;
}

int AIMoveFinder::CountNearbyAllies(Cell cell, TileState state) const {
    int allies = 0;
    for (int dr = -1; dr <= 1; ++dr)
        for (int dc = -1; dc <= 1; ++dc) {
            if (dr == 0 && dc == 0) continue;
            int r = cell.row + dr;
            int c = cell.col + dc;
            if (board_.IsInBounds(r, c) && board_.Get(r, c) == state) ++allies;
        }
    return allies;
}

std::optional<AIMoveFinder::Cell> AIMoveFinder::FindWinningMove(TileState state) {
    for (Cell cell : board_.GetEmptyTiles()) {
        board_.Set(cell, state);
        bool wins = CheckTemporaryWin(cell);
        board_.Set(cell, TileState::None);
        if (wins) return cell;
    }
    return std::nullopt;
}

std::optional<AIMoveFinder::Cell> AIMoveFinder::FindDangerousMove(TileState state,
                                                                  int dangerThreshold) const {
    for (Cell cell : board_.GetEmptyTiles())
        if (GetMaxLineLength(cell, state) >= dangerThreshold) return cell;
    return std::nullopt;
}

std::optional<AIMoveFinder::Cell> AIMoveFinder::FindForkMove(TileState state) {
    for (Cell cell : board_.GetEmptyTiles()) {
        board_.Set(cell, state);
        int lines = CountPotentialWinningLines(cell, state);
        board_.Set(cell, TileState::None);
        if (lines >= 2) return cell;
    }
    return std::nullopt;
}

std::optional<AIMoveFinder::Cell> AIMoveFinder::FindBestTileByScoring() const {
    TileState own = GetTileState(false);
    TileState opponent = GetTileState(true);
    std::optional<Cell> best;
    int bestScore = INT_MIN;
    for (Cell cell : board_.GetEmptyTiles()) {
        int score = 10 * GetMaxLineLength(cell, own) + 6 * GetMaxLineLength(cell, opponent) +
                    (IsCenter(cell) ? 3 : 0) + 2 * CountNearbyAllies(cell, own);
        if (!best || score > bestScore) {
            best = cell;
            bestScore = score;
        }
    }
    return best;
}

std::optional<AIMoveFinder::Cell> AIMoveFinder::PlayRandom() {
    auto empty = board_.GetEmptyTiles();
    if (empty.empty()) return std::nullopt;
    int index = random_.Range(0, static_cast<int>(empty.size()));
    return empty[static_cast<size_t>(index)];
}

std::optional<AIMoveFinder::Cell> AIMoveFinder::PlayMedium() {
    TileState own = GetTileState(false);
    TileState opponent = GetTileState(true);
    int threshold = board_.winLength() - 2;
    if (auto c = FindWinningMove(own)) return c;
    if (auto c = FindWinningMove(opponent)) return c;
    if (auto c = FindDangerousMove(opponent, threshold)) return c;
    if (auto c = FindDangerousMove(own, threshold)) return c;
    return PlayRandom();
}

std::optional<AIMoveFinder::Cell> AIMoveFinder::PlayHard() {
    TileState own = GetTileState(false);
    TileState opponent = GetTileState(true);
    if (auto c = FindWinningMove(own)) return c;
    if (auto c = FindWinningMove(opponent)) return c;
    if (auto c = FindForkMove(own)) return c;
    if (auto c = FindForkMove(opponent)) return c;
    if (auto c = FindDangerousMove(opponent, board_.winLength() - 2)) return c;
    return FindBestTileByScoring();
}

std::optional<AIMoveFinder::Cell> AIMoveFinder::PlayChallenge() {
    if (board_.rows() != 3) return PlayHard();
    return MinimaxMove();
}

std::optional<AIMoveFinder::Cell> AIMoveFinder::MinimaxMove() {
    TileState own = GetTileState(false);
    std::optional<Cell> best;
    int bestValue = INT_MIN;
    for (Cell cell : board_.GetEmptyTiles()) {
        board_.Set(cell, own);
        int value = Minimax(0, false, INT_MIN, INT_MAX);
        board_.Set(cell, TileState::None);
        if (!best || value > bestValue) {
            best = cell;
            bestValue = value;
        }
    }
    return best;
}

int AIMoveFinder::Minimax(int depth, bool isMaximizing, int alpha, int beta) {
    ++minimaxCalls_;
    if (depth > kMaxSearchDepth || IsGameOver()) return EvaluateBoard();
    TileState mark = GetTileState(!isMaximizing);
    int best = isMaximizing ? INT_MIN : INT_MAX;
    for (Cell cell : board_.GetEmptyTiles()) {
        board_.Set(cell, mark);
        int value = Minimax(depth + 1, !isMaximizing, alpha, beta);
        board_.Set(cell, TileState::None);
        if (isMaximizing) {
            alpha = std::max(alpha, value);
            best = std::max(best, value);
            if (alpha >= beta) break;
        } else {
            beta = std::min(beta, value);
            best = std::min(best, value);
            if (beta <= alpha) break;
        }
    }
    return best;
}

bool AIMoveFinder::IsGameOver() const {
    return HasPlayerWon(GetTileState(false)) || HasPlayerWon(GetTileState(true)) || board_.IsBoardFull();
}

int AIMoveFinder::EvaluateBoard() const {
    return EvaluateLines(GetTileState(false)) - EvaluateLines(GetTileState(true));
}

int AIMoveFinder::EvaluateLines(TileState state) const {
    int total = 0;
    for (int r = 0; r < board_.rows(); ++r) total += EvaluateLine(r, 0, 0, 1, state);
    for (int c = 0; c < board_.cols(); ++c) total += EvaluateLine(0, c, 1, 0, state);
    total += EvaluateLine(0, 0, 1, 1, state);
    total += EvaluateLine(0, board_.cols() - 1, 1, -1, state);
    return total;
}

int AIMoveFinder::EvaluateLine(int startRow, int startCol, int dx, int dy, TileState state) const {
    int n = board_.winLength();
    int mine = 0;
    int empty = 0;
    for (int i = 0; i < n; ++i) {
        int r = startRow + i * dx;
        int c = startCol + i * dy;
        if (!board_.IsInBounds(r, c)) continue;
        TileState s = board_.Get(r, c);
        if (s == state) ++mine;
        if (s == TileState::None) ++empty;
    }
    if (mine == n) return 1000;
    if (mine == n - 1 && empty == 1) return 100;
    if (mine == 0 && empty == n) return 10;
    return 0;
}

bool AIMoveFinder::HasPlayerWon(TileState state) const {
    const int n = board_.winLength();
    const int rows = board_.rows();
    const int cols = board_.cols();
    auto window = [&](int r, int c, int dr, int dc) {
        for (int i = 0; i < n; ++i)
            if (board_.Get(r + i * dr, c + i * dc) != state) return false;
        return true;
    };
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c + n <= cols; ++c)
            if (window(r, c, 0, 1)) return true;
    for (int c = 0; c < cols; ++c)
        for (int r = 0; r + n <= rows; ++r)
            if (window(r, c, 1, 0)) return true;
    for (int r = 0; r + n <= rows; ++r)
        for (int c = 0; c + n <= cols; ++c)
            if (window(r, c, 1, 1)) return true;
    for (int r = 0; r + n <= rows; ++r)
        for (int c = n - 1; c < cols; ++c)
            if (window(r, c, 1, -1)) return true;
    return false;
}

}  // namespace TicTacToe::SamoLD
