/*
 * Measures a full solve of the one-stroke puzzle through the board's own pointer handlers. Bench
 * loads the scene, picks the board with the longest solution and opens the play window once,
 * outside the timing. Each iteration then rebuilds that board, drags through its hint path and
 * asks for a hint, after which the work left pending by the win is cancelled off the clock.
 */
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/PointerEventData.h"
#include "minigames/tap_timing/one_stroke/GameDefine.h"
#include "minigames/tap_timing/one_stroke/GameManager.h"
#include "minigames/tap_timing/one_stroke/LevelText.h"
#include "minigames/tap_timing/one_stroke/OneLineBlock.h"
#include "minigames/tap_timing/one_stroke/OneLineGameplayControl.h"
#include "minigames/tap_timing/one_stroke/OneStrokeSceneBuilder.h"
#include "minigames/tap_timing/one_stroke/WindowManager.h"

namespace {

using namespace OnelineGame;

// The puzzle's scene on its own, its play window open on the largest authored board (the longest path
// among the Master boards).
struct Bench {
    engine::Engine e;
    OneLineGameplayControl* board = nullptr;
    int level = 0;

    Bench() {
        engine::Log::SetEnabled(false);
        e.sceneBuilders().Register("OneStrokeBench", OneStrokeSceneBuilder::Build);
        e.scenes().LoadSceneImmediate("OneStrokeBench");
        e.RunFrames(10, 1.0 / 60.0);
        GameManager& state = GameManager::Of(e);
        size_t longest = 0;
        // Boards that fail to parse are passed over, and a tie keeps the earlier one: path lengths
        // 20, 24, 24 choose level 2.
        for (int n = 1; n <= 32; ++n) {
            auto layout = ParseLevelText(state.LoadLevel("Master", n));
            if (layout && layout->path.size() > longest) {
                longest = layout->path.size();
                level = n;
            }
        }
        // OpenWindow is given only the window's name, so the pack and level are set in the game
        // state before it.
        state.currentPackType = PackType::Master;
        state.currentPackName = "Master";
        state.currentPackModule = {PackType::Master, 32};
        state.currentLevel = level;
        WindowManager::OpenWindow(WindowName::GW_GAME_PLAY);
        e.RunFrames(30, 1.0 / 60.0);
        // Read after the window has had its frames. It can still be null, which the benchmark
        // tests before using the board.
        board = OneLineGameplayControl::instance;
    }
    // The pointer handlers are fed screen positions, so a cell's world position goes through the
    // board's camera first. Needs a board.
    engine::Vector2 Screen(OneLineBlock* cell) {
        engine::Vector3 p = board->mainCam->WorldToScreenPoint(cell->transform()->position());
        return {p.x, p.y};
    }
};

// Builds the board from its text, plays the whole solution as drag steps (the win test after each) and
// takes one hint.
void BM_OneStrokeLargestBoardSolvedByDragThenHint(benchmark::State& st) {
    Bench b;
    if (!b.board) {
        st.SkipWithError("no board");
        return;
    }
    size_t cells = 0;
    for (auto _ : st) {
        b.board->StartNewGame();
        std::vector<OneLineBlock*> path;
        // The path is collected again after every StartNewGame so that it holds the cells of the
        // current board.
        for (auto& cell : b.board->hintList) path.push_back(cell.get());
        engine::PointerEventData event;
        event.position = b.Screen(path.front());
        b.board->HandlePointerDown(event);
        // The first cell was already taken by the press, so the drag begins at the second. A path
        // of 5 cells makes one press, four drags and one release.
        for (size_t i = 1; i < path.size(); ++i) {
            event.position = b.Screen(path[i]);
            b.board->HandleDrag(event);
        }
        b.board->HandlePointerUp(event);
        b.board->Hint();
        cells = b.board->listBlocks.size();
        benchmark::DoNotOptimize(b.board->listCurrentBlocks.size());
        // The win's sweep, tweens and delayed end are not part of the measure.
        st.PauseTiming();
        // No frames run inside the loop, so coroutines, delayed calls and tweens from each win
        // would otherwise pile up and carry over into the next iteration.
        b.board->StopAllCoroutines();
        b.board->CancelInvoke();
        if (engine::TweenManager* tweens = engine::TweenManager::Current()) tweens->KillAll();
        st.ResumeTiming();
    }
    st.counters["cells"] = static_cast<double>(cells);
    st.counters["path"] = static_cast<double>(b.board->hintList.size());
}
BENCHMARK(BM_OneStrokeLargestBoardSolvedByDragThenHint)->Unit(benchmark::kMicrosecond);

}  // namespace
