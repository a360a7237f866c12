#include <benchmark/benchmark.h>

#include <string_view>
#include <vector>

#include "engine/core/Random.h"
#include "minigames/board_arcade/tictactoe/AIMoveFinder.h"
#include "minigames/board_arcade/tictactoe/BoardRules.h"

using namespace TicTacToe::SamoLD;

namespace {

// Challenge on the largest board: off 3 x 3 it plays the Hard rules, whose worst case is a board where no
// rule fires before the scoring pass.
void BM_ChallengeMove8x8Empty(benchmark::State& state) {
    BoardState board(8, 8, BoardRules::WinLengthFor(8));
    engine::Random random(1);
    for (auto _ : state) {
        AIMoveFinder finder(board, PlayerTurn::Player_O, random);
        benchmark::DoNotOptimize(finder.Choose(AIDifficulty::Challenge));
    }
}
BENCHMARK(BM_ChallengeMove8x8Empty);

// A mid-game 8 x 8 board with no win, block or fork; the danger rule answers.
void BM_ChallengeMove8x8MidGame(benchmark::State& state) {
    BoardState board = BoardState::FromRows(
        {"x.......", "...o....", ".x....o.", "........", "....x...", ".o......", "......x.", "..o....."},
        BoardRules::WinLengthFor(8));
    engine::Random random(1);
    for (auto _ : state) {
        AIMoveFinder finder(board, PlayerTurn::Player_X, random);
        benchmark::DoNotOptimize(finder.Choose(AIDifficulty::Challenge));
    }
}
BENCHMARK(BM_ChallengeMove8x8MidGame);

// The minimax search itself, on its largest input: the empty 3 x 3 board.
void BM_ChallengeMinimax3x3Empty(benchmark::State& state) {
    BoardState board(3, 3, 3);
    engine::Random random(1);
    for (auto _ : state) {
        AIMoveFinder finder(board, PlayerTurn::Player_X, random);
        benchmark::DoNotOptimize(finder.Choose(AIDifficulty::Challenge));
    }
}
BENCHMARK(BM_ChallengeMinimax3x3Empty);

}  // namespace
