#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "minigames/board_arcade/onet/Board.h"
#include "minigames/board_arcade/onet/OnetGame.h"
#include "minigames/board_arcade/onet/ReshuffleTiles.h"
#include "minigames/board_arcade/onet/Tile.h"
#include "minigames/board_arcade/onet/TilePathFinder.h"
#include "minigames/board_arcade/onet/TileSelectionHandler.h"
#include "minigames/board_arcade/onet/TilesMatchChecker.h"

namespace {

class BenchGame : public Onet::OnetGame {
public:
    void AddScore() override {}
    int SpendLevel() const override { return 0; }
    void GameOver() override {}
};

// One board in its own engine: the path finder, hint and reshuffle over a grid drawn from a kind per cell
// (0 an empty cell).
struct Bench {
    engine::Engine e;
    BenchGame* game = nullptr;
    Onet::Board* board = nullptr;
    Onet::TilePathFinder* finder = nullptr;
    Onet::TilesMatchChecker* checker = nullptr;
    Onet::ReshuffleTiles* reshuffle = nullptr;

    Bench() {
        engine::Log::SetEnabled(false);
        e.sceneBuilders().Register("OnetBench", [](engine::Scene&) {});
        engine::Scene* s = e.scenes().LoadSceneImmediate("OnetBench");
        game = s->CreateObject("Game")->AddComponent<BenchGame>();
        game->gameState = Onet::GameState::Playing;
        board = s->CreateObject("Board")->AddComponent<Onet::Board>();
        board->gameManager = game;
        finder = s->CreateObject("Finder")->AddComponent<Onet::TilePathFinder>();
        finder->board = board;
        engine::SceneObject* boosters = s->CreateObject("Boosters");
        checker = boosters->AddComponent<Onet::TilesMatchChecker>();
        reshuffle = boosters->AddComponent<Onet::ReshuffleTiles>();
        auto* selection = s->CreateObject("Selection")->AddComponent<Onet::TileSelectionHandler>();
        checker->board = board;
        checker->tilePathFinder = finder;
        checker->gameManager = game;
        reshuffle->board = board;
        reshuffle->tilePathFinder = finder;
        reshuffle->tileSelectionHandler = selection;
        reshuffle->gameManager = game;
        e.Frame(1.0 / 60.0);
    }
    // kinds[x][y]
    void Fill(const std::vector<std::vector<int>>& kinds) {
        int w = static_cast<int>(kinds.size()), h = static_cast<int>(kinds[0].size());
        game->gridWidth = w;
        game->gridHeight = h;
        board->NewGrid(w, h);
        int pictures = 0;
        for (int x = 0; x < w; ++x)
            for (int y = 0; y < h; ++y) {
                int k = kinds[static_cast<size_t>(x)][static_cast<size_t>(y)];
                engine::SceneObject* o =
                    board->gameObject()->CreateChild(k ? std::to_string(k) : "EmptyTile");
                o->transform()->setLocalPosition({static_cast<float>(x), static_cast<float>(y), 0});
                auto* t = o->AddComponent<Onet::Tile>();
                t->isEmpty = k == 0;
                pictures += k ? 1 : 0;
                board->Place(x, y, t);
            }
        game->remainedTiles = pictures;
    }
};

std::vector<std::vector<int>> Empty(int w, int h) {
    return std::vector<std::vector<int>>(static_cast<size_t>(w), std::vector<int>(static_cast<size_t>(h), 0));
}

// The worst pair for one test: two tiles at opposite inner corners of an otherwise empty board, so both
// in-line lists are as long as they get and the two-bend search walks every pair of them.
void BM_IsPathValidWorstPair(benchmark::State& state) {
    int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
    Bench b;
    auto kinds = Empty(w, h);
    kinds[1][1] = 1;
    kinds[static_cast<size_t>(w - 2)][static_cast<size_t>(h - 2)] = 1;
    b.Fill(kinds);
    Onet::Tile* first = b.board->At(1, 1);
    Onet::Tile* second = b.board->At(w - 2, h - 2);
    b.finder->renderLine = false;
    for (auto _ : state) benchmark::DoNotOptimize(b.finder->IsPathValid(first, second));
}
BENCHMARK(BM_IsPathValidWorstPair)->Args({10, 14})->Args({8, 12})->Unit(benchmark::kMicrosecond);

// A full board with no joinable pair: the tiles that touch the ring are all of different kinds, and every
// kind of the boxed-in middle comes twice, so the hint tests every same-kind pair and finds nothing.
void BM_FindAndHighlightPairsNothing(benchmark::State& state) {
    int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
    Bench b;
    auto kinds = Empty(w, h);
    int unique = 1000, paired = 0;
    for (int x = 1; x <= w - 2; ++x)
        for (int y = 1; y <= h - 2; ++y) {
            bool edge = x == 1 || y == 1 || x == w - 2 || y == h - 2;
            kinds[static_cast<size_t>(x)][static_cast<size_t>(y)] = edge ? unique++ : 1 + (paired++ / 2);
        }
    b.Fill(kinds);
    for (auto _ : state) benchmark::DoNotOptimize(b.checker->FindAndHighlightPairs(false));
}
BENCHMARK(BM_FindAndHighlightPairsNothing)->Args({10, 14})->Args({8, 12})->Unit(benchmark::kMicrosecond);

// One reshuffle of a classic board with no joinable pair until it has one, its tile moves included
// (frames on the virtual clock).
void BM_ReshuffleToAConnectableBoard(benchmark::State& state) {
    int w = 8, h = 12;
    Bench b;
    for (auto _ : state) {
        state.PauseTiming();
        auto kinds = Empty(w, h);
        int unique = 1000, paired = 0;
        for (int x = 1; x <= w - 2; ++x)
            for (int y = 1; y <= h - 2; ++y) {
                bool edge = x == 1 || y == 1 || x == w - 2 || y == h - 2;
                kinds[static_cast<size_t>(x)][static_cast<size_t>(y)] = edge ? unique++ : 1 + (paired++ / 2);
            }
        b.board->ClearBoard();
        b.e.Frame(1.0 / 60.0);
        b.Fill(kinds);
        b.reshuffle->lastReshuffleTime = {};
        state.ResumeTiming();
        b.reshuffle->Reshuffle(false, false);
        while (b.reshuffle->IsRunning()) b.e.Frame(1.0 / 60.0);
        benchmark::DoNotOptimize(b.reshuffle->lastPasses);
    }
}
BENCHMARK(BM_ReshuffleToAConnectableBoard)->Unit(benchmark::kMillisecond);

}  // namespace
