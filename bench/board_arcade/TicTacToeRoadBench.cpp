// Frames of the road a player takes through tic-tac-toe: the hub, opening the minigame from it, a game
// against the computer to a win, and the return to the hub. Each stage reports its busiest frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bench/support/AppStart.h"
#include "core/game/GameManager.h"
#include "core/ui/UIChooseLevel.h"
#include "core/ui/UIGameWin.h"
#include "core/ui/UiController.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/UiDriver.h"
#include "hub/chooser/ItemChooseLevel.h"
#include "minigames/board_arcade/tictactoe/GameManager.h"
#include "scenes/LoadingStartManager.h"
#include "scenes/SceneTable.h"

namespace {

using benchsupport::kFrame;

using benchsupport::StartApp;

// This thread's processor time in microseconds: on a shared machine a frame's wall time also counts the
// time other programs held the processor.
double ThreadMicros() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) * 1e6 + static_cast<double>(ts.tv_nsec) / 1e3;
}

// Times frames and keeps the slowest.
struct Stage {
    double maxMicros = 0.0;
    void Frame(engine::Engine& e) {
        double t0 = ThreadMicros();
        e.Frame(kFrame);
        maxMicros = std::max(maxMicros, ThreadMicros() - t0);
    }
    void Seconds(engine::Engine& e, double s) {
        for (int i = 0; i < static_cast<int>(s / kFrame + 0.5); ++i) Frame(e);
    }
};

// A press and release at the centre of the object at the path, once a click there would reach it (timed
// frames in between), each in a timed frame.
bool Tap(engine::Engine& e, Stage& stage, const std::string& path) {
    engine::UiDriver driver(e);
    for (int i = 0; i < 180 && !driver.IsClickable(path); ++i) stage.Frame(e);
    engine::Vector2 p;
    if (!driver.IsClickable(path) || !driver.ScreenCenter(path, p)) return false;
    engine::Input::Of(e).InjectPointerDown(0, p);
    stage.Frame(e);
    engine::Input::Of(e).InjectPointerUp(0, p);
    stage.Frame(e);
    return true;
}

// The screen point of the minigame's hub tile, scrolled into view (untimed frames), where a click reaches
// its button.
bool FindTile(engine::Engine& e, engine::Vector2& point) {
    auto* gm = Pelican::GameManager::Instance();
    engine::RecyclingListView* list = gm->UiController()->uiChooseLevel->enhancedScroller.get();
    std::vector<engine::RaycastResult> hits;
    for (int row = 0; row < gm->scrollerRowCount + 2; ++row) {
        list->JumpToDataIndex(row);
        e.RunFrames(2, kFrame);
        for (auto* item : e.FindObjectsOfType<Pelican::ItemChooseLevel>()) {
            if (item->numChoose != static_cast<int>(LEVEL_NAME::LVL_TIC_TAC_TOE) || !item->btnChoose ||
                !item->btnChoose->interactable())
                continue;
            engine::SceneObject* button = item->btnChoose->gameObject();
            engine::Vector3 c[4];
            button->GetComponent<engine::RectTransform>()->GetWorldCorners(c);
            engine::Vector2 p = engine::RectTransform::WorldToScreenPoint(nullptr, (c[0] + c[2]) * 0.5f);
            engine::EventSystem::Of(e).RaycastAll(p, hits);
            for (engine::SceneObject* o = hits.empty() ? nullptr : hits.front().gameObject.get(); o;
                 o = o->parentObject())
                if (o == button) {
                    point = p;
                    return true;
                }
        }
    }
    return false;
}

double Median(std::vector<double> v) {
    if (v.empty()) return 0.0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// One whole road per iteration (on a fresh data folder); the counters are the medians over the iterations
// of each stage's slowest frame, in microseconds of processor time.
void BM_TicTacToeRoadSlowestFrames(benchmark::State& state) {
    std::map<std::string, std::vector<double>> slowest;
    for (auto _ : state) {
        state.PauseTiming();
        auto e = StartApp();
        state.ResumeTiming();
        Stage hub, open, menu, moves, win, home;
        hub.Seconds(*e, 0.5);
        engine::Vector2 tile;
        bool ok = FindTile(*e, tile);
        engine::Input::Of(*e).InjectPointerDown(0, tile);
        open.Frame(*e);
        engine::Input::Of(*e).InjectPointerUp(0, tile);
        open.Seconds(*e, 2.0);
        ok = ok && Tap(*e, menu, "TicTacToeCanvas/MenuPopup/Panel/BtnPVE");
        menu.Seconds(*e, 0.5);
        ok = ok && Tap(*e, menu, "TicTacToeCanvas/DifficultyMenu/Panel/BtnMedium");
        menu.Seconds(*e, 0.5);
        // The middle level blocks or takes the first free cell; this line forks it and X wins at (2, 0).
        const char* cells[] = {"0_0", "1_1", "1_0"};
        for (const char* cell : cells) {
            ok = ok && Tap(*e, moves, std::string("GridController/Tile_") + cell);
            moves.Seconds(*e, 0.7);
        }
        ok = ok && Tap(*e, win, "GridController/Tile_2_0");
        win.Seconds(*e, 3.0);
        auto* game = TicTacToe::SamoLD::GameManager::instance.get();
        ok = ok && game && game->winUI && game->winUI->IsShow();
        ok = ok && Tap(*e, home, "TicTacToeCanvas/UIGameWin/Panel/BtnHome");
        home.Seconds(*e, 1.5);
        ok = ok && e->scenes().sceneCount() == 1;
        if (!ok) {
            state.SkipWithError("the road did not reach the win screen and the hub");
            break;
        }
        slowest["hub_us"].push_back(hub.maxMicros);
        slowest["open_us"].push_back(open.maxMicros);
        slowest["menu_us"].push_back(menu.maxMicros);
        slowest["move_us"].push_back(moves.maxMicros);
        slowest["win_us"].push_back(win.maxMicros);
        slowest["home_us"].push_back(home.maxMicros);
        state.PauseTiming();
        e.reset();
        state.ResumeTiming();
    }
    for (auto& [name, values] : slowest) state.counters[name] = Median(values);
}
BENCHMARK(BM_TicTacToeRoadSlowestFrames)->Iterations(15)->Unit(benchmark::kMillisecond);

// Steady frames: the hub alone, and an 8 x 8 game against the computer over it.
void BM_HubFrame(benchmark::State& state) {
    auto e = StartApp();
    for (auto _ : state) e->Frame(kFrame);
}
BENCHMARK(BM_HubFrame)->Unit(benchmark::kMicrosecond);

void BM_TicTacToe8x8Frame(benchmark::State& state) {
    auto e = StartApp();
    engine::Vector2 tile;
    engine::UiDriver driver(*e);
    if (!FindTile(*e, tile) || !driver.ClickAt(tile)) {
        state.SkipWithError("no hub tile");
        return;
    }
    e->RunSeconds(2.0, kFrame);
    for (int i = 0; i < 5; ++i) driver.Click("TicTacToeCanvas/MenuPopup/Panel/BtnNext");
    driver.Click("TicTacToeCanvas/MenuPopup/Panel/BtnPVE");
    driver.Click("TicTacToeCanvas/DifficultyMenu/Panel/BtnMedium");
    e->RunSeconds(1.0, kFrame);
    auto* game = TicTacToe::SamoLD::GameManager::instance.get();
    if (!game || !game->HasBoard() || !game->TileAt(7, 7)) {
        state.SkipWithError("no 8 x 8 board");
        return;
    }
    for (auto _ : state) e->Frame(kFrame);
}
BENCHMARK(BM_TicTacToe8x8Frame)->Unit(benchmark::kMicrosecond);

}  // namespace
