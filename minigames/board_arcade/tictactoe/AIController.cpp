/*
 * Turns a move request into a computer move: the OnAI event reaches Play, which asks ChooseCell
 * for a cell and passes it to the tile there. The subscription lasts from OnEnable to OnDisable.
 * The choice is worked out on a snapshot, so the trial marks made while thinking do not go through
 * the game's tiles.
 */
#include "minigames/board_arcade/tictactoe/AIController.h"

#include "engine/core/Engine.h"
#include "minigames/board_arcade/tictactoe/AIMoveFinder.h"
#include "minigames/board_arcade/tictactoe/GameManager.h"
#include "minigames/board_arcade/tictactoe/ObserverManager.h"
#include "minigames/board_arcade/tictactoe/Tile.h"

namespace TicTacToe::SamoLD {

void AIController::OnEnable() {
    engine::Ref<AIController> self(this);
    subscription_ = ObserverManager::OnAI.Subscribe([self](AIDifficulty difficulty) {
        if (AIController* ai = self.get()) ai->Play(difficulty);
    });
}

void AIController::OnDisable() {
    ObserverManager::OnAI.Unsubscribe(subscription_);
}

std::optional<BoardState::Cell> AIController::ChooseCell(AIDifficulty difficulty) {
    GameManager* gm = GameManager::instance.get();
    // A request with no board (the side switch in the menu can raise one) is ignored.
    if (!gm || !gm->HasBoard()) return std::nullopt;
    // A named local, because the finder keeps a reference to it and writes trial marks into it.
    BoardState board = gm->Snapshot();
    AIMoveFinder finder(board, gm->PlayerTurnCurrent, engine().random());
    return finder.Choose(difficulty);
}

void AIController::Play(AIDifficulty difficulty) {
    auto cell = ChooseCell(difficulty);
    if (!cell) return;
    if (Tile* tile = GameManager::instance->TileAt(cell->row, cell->col)) tile->ComputerTurn();
}

}  // namespace TicTacToe::SamoLD
