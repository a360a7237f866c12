/*
 * Builds and tears down the board in answer to the new-game and home events. On a new game the old
 * cells go first, then SetUpGrid derives the background scale, win length and camera sizes from
 * the grid size held by the GameManager, and SpawnGrid creates the cells and records them in the
 * manager's board. That board is shared state, so the cell objects here and the references there
 * are filled and emptied together.
 */
#include "minigames/board_arcade/tictactoe/GridController.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "minigames/board_arcade/tictactoe/BoardRules.h"
#include "minigames/board_arcade/tictactoe/GameManager.h"
#include "minigames/board_arcade/tictactoe/ObserverManager.h"
#include "minigames/board_arcade/tictactoe/TargetWin.h"
#include "minigames/board_arcade/tictactoe/Tile.h"

namespace TicTacToe::SamoLD {

// Each listener keeps a Ref and looks the controller up again when the event arrives, doing
// nothing if that yields null.
void GridController::OnEnable() {
    engine::Ref<GridController> self(this);
    // The clear goes first, so a new game always destroys the old board before it builds the new one.
    subNewGameClear_ = ObserverManager::OnNewGame.Subscribe([self] {
        if (GridController* g = self.get()) g->ClearGrid();
    });
    subNewGameBuild_ = ObserverManager::OnNewGame.Subscribe([self] {
        if (GridController* g = self.get()) g->Initialization();
    });
    subHome_ = ObserverManager::OnHome.Subscribe([self] {
        if (GridController* g = self.get()) g->ClearGrid();
    });
}

void GridController::OnDisable() {
    ObserverManager::OnNewGame.Unsubscribe(subNewGameClear_);
    ObserverManager::OnNewGame.Unsubscribe(subNewGameBuild_);
    ObserverManager::OnHome.Unsubscribe(subHome_);
}

void GridController::Initialization() {
    SetUpGrid();
    SpawnGrid();
}

// Three columns give 3 * 1.15 = 3.45. On a screen taller than 16:9 the size grows so that the
// visible width stays the same: 1080 x 2400 gives f = 0.8 and 3.45 / 0.8 = 4.3125. At 16:9 or
// wider, or when a screen dimension is not positive, the base size stands.
float GridController::CameraSizeFor(int colGrid, int screenWidth, int screenHeight) {
    float size = static_cast<float>(colGrid) * kCameraSizePerColumn;
    if (screenWidth <= 0 || screenHeight <= 0) return size;
    float f = (16.0f / 9.0f) / (static_cast<float>(screenHeight) / static_cast<float>(screenWidth));
    if (f < 1.0f) size /= f;
    return size;
}

void GridController::SetUpGrid() {
    GameManager* gm = GameManager::instance.get();
    if (!gm) {
        engine::Log::Warning("GridController: no game manager in the scene; the board is not set up.");
        return;
    }
    if (board)
        board->transform()->setLocalScale(
            {static_cast<float>(gm->colGrid), static_cast<float>(gm->rowGrid), 0});
    // Stored before the display is refreshed, because SetTargetUI is passed no value.
    gm->winLength = BoardRules::WinLengthFor(gm->colGrid);
    if (targetWin) targetWin->SetTargetUI();
    const engine::Screen& screen = engine().screen();
    mainCameraSize = CameraSizeFor(gm->colGrid, screen.width, screen.height);
    winCameraSize = mainCameraSize * kWinCameraFactor;
}

void GridController::SpawnGrid() {
    GameManager* gm = GameManager::instance.get();
    if (!gm) return;
    if (!tile) {
        engine::Log::Error("GridController: no cell template is set; the board stays empty.");
        gm->board.clear();
        return;
    }
    // At least one row and column, since a negative size cast to size_t would wrap to a huge
    // count.
    int rows = gm->rowGrid < 1 ? 1 : gm->rowGrid;
    int cols = gm->colGrid < 1 ? 1 : gm->colGrid;
    gm->board.assign(static_cast<size_t>(rows), std::vector<engine::Ref<Tile>>(static_cast<size_t>(cols)));
    // Cells wake once they stand at their places, so their colliders enter the physics world there and
    // touches find them from the first frame on.
    engine().BeginActivationBatch();
    // Ends the batch in its destructor, so the early return below closes it as well.
    struct BatchEnd {
        engine::Engine& e;
        ~BatchEnd() { e.EndActivationBatch(); }
    } batchEnd{engine()};
    for (int i = 0; i < rows; ++i)
        for (int j = 0; j < cols; ++j) {
            engine::SceneObject* obj = engine().Instantiate(tile, transform());
            Tile* cell = obj ? obj->GetComponent<Tile>() : nullptr;
            if (!cell) {
                engine::Log::Error("GridController: the cell template made no Tile; the board stays empty.");
                if (obj) engine().Destroy(obj);
                ClearGrid();
                return;
            }
            // Cells stand one unit apart, centred on the origin, with row 0 at the top: 3 columns
            // give x = -1, 0, 1, and 4 give -1.5 to 1.5.
            obj->transform()->setPosition({static_cast<float>(j) - static_cast<float>(cols - 1) * 0.5f,
                                           -(static_cast<float>(i) - static_cast<float>(rows - 1) * 0.5f),
                                           0});
            obj->transform()->setRotation(engine::Quaternion::identity());
            cell->row = i;
            cell->col = j;
            // Named by its place, so a path names one cell.
            obj->setName("Tile_" + std::to_string(i) + "_" + std::to_string(j));
            gm->board[static_cast<size_t>(i)][static_cast<size_t>(j)] = cell;
        }
}

// Destroys every live child of this object, not just cells, so nothing lasting should be parented
// here. Emptying the manager's board makes HasBoard false, and the zero scale hides the background
// until SetUpGrid sizes it again.
void GridController::ClearGrid() {
    for (const auto& child : gameObject()->children())
        if (child->IsAlive()) engine().Destroy(child.get());
    if (GameManager* gm = GameManager::instance.get()) gm->board.clear();
    if (board) board->transform()->setLocalScale(engine::Vector3::zero());
}

}  // namespace TicTacToe::SamoLD
