#include <benchmark/benchmark.h>

#include <utility>
#include <vector>

#include "minigames/jigsaw_prediction/jigsaw/JigsawBoard.h"
#include "minigames/jigsaw_prediction/jigsaw/JigsawLevels.h"

namespace {

using Minigame::Tessarine::GridConfig;
using Minigame::Tessarine::JigsawBoard;
using Minigame::Tessarine::JigsawLevels;

// The deal of the last authored level, the largest grid (6 x 6).
std::vector<int> LargestScramble(int& cols, int& rows) {
    std::vector<GridConfig> levels = JigsawLevels::Normal();
    const GridConfig* largest = &levels.front();
    for (const GridConfig& c : levels)
        if (c.cols * c.rows >= largest->cols * largest->rows) largest = &c;
    cols = largest->cols;
    rows = largest->rows;
    return largest->indexPieceInit;
}

// What a drop costs after the cards have landed: every group dissolved and the merge scan run again.
void Rescan(benchmark::State& state, const std::vector<int>& order, int cols, int rows) {
    JigsawBoard board;
    board.Reset(cols, rows);
    board.Deal(order);
    int passes = 0, merges = 0;
    for (auto _ : state) {
        board.Dissolve();
        auto result = board.MergeScan();
        passes = result.passes;
        merges = result.merges;
        benchmark::DoNotOptimize(result);
    }
    state.counters["cards"] = cols * rows;
    state.counters["passes"] = passes;
    state.counters["merges"] = merges;
}

void BM_MergeScanAfterDropFullScramble(benchmark::State& state) {
    int cols = 0, rows = 0;
    std::vector<int> order = LargestScramble(cols, rows);
    Rescan(state, order, cols, rows);
}
BENCHMARK(BM_MergeScanAfterDropFullScramble);

// One swap from solved: the scan merges every card back into one group, restarting its pass at every merge.
void BM_MergeScanAfterDropOneSwapFromSolved(benchmark::State& state) {
    int cols = 0, rows = 0;
    LargestScramble(cols, rows);
    std::vector<int> order(static_cast<size_t>(cols * rows));
    for (int i = 0; i < cols * rows; ++i) order[static_cast<size_t>(i)] = i;
    std::swap(order[0], order[static_cast<size_t>(cols * rows - 1)]);
    Rescan(state, order, cols, rows);
}
BENCHMARK(BM_MergeScanAfterDropOneSwapFromSolved);

}  // namespace
