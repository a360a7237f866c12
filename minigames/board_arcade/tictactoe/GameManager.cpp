#include "minigames/board_arcade/tictactoe/GameManager.h"

#include "minigames/board_arcade/tictactoe/ObserverManager.h"
#include "minigames/board_arcade/tictactoe/Tile.h"

namespace TicTacToe::SamoLD {

void GameManager::Awake() {
    instance = this;
    Tile::ResetShared();
}

void GameManager::OnDestroy() {
    if (instance.get() == this) instance.reset();
}

void GameManager::SwitchTurn() {
    Vibrate(kSwitchTurnVibrationMs);
    PlayerTurnCurrent = Other(PlayerTurnCurrent);
    ObserverManager::OnStartSwitchTurn();
    if (AIDifficultyCurrent != AIDifficulty::None && PlayerTurnCurrent != fristTurn)
        ObserverManager::OnStartAI(AIDifficultyCurrent);
}

void GameManager::SetScore(int xScore, int oScore, std::string& label) const {
    if (fristTurn == PlayerTurn::Player_X)
        label = std::to_string(xScore) + " : " + std::to_string(oScore);
    else
        label = std::to_string(oScore) + " : " + std::to_string(xScore);
}

Tile* GameManager::TileAt(int row, int col) const {
    if (row < 0 || row >= static_cast<int>(board.size())) return nullptr;
    const auto& cells = board[static_cast<size_t>(row)];
    if (col < 0 || col >= static_cast<int>(cells.size())) return nullptr;
    return cells[static_cast<size_t>(col)].get();
}

BoardState GameManager::Snapshot() const {
    int rows = static_cast<int>(board.size());
    int cols = rows > 0 ? static_cast<int>(board[0].size()) : 0;
    if (rows == 0 || cols == 0) return BoardState(rowGrid, colGrid, winLength);
    BoardState state(rows, cols, winLength);
    for (int i = 0; i < rows; ++i)
        for (int j = 0; j < cols; ++j)
            if (Tile* t = TileAt(i, j)) state.Set(i, j, t->State());
    return state;
}

void GameManager::PlaySound(int soundEffect) const {
    if (playSound) playSound(soundEffect);
}

void GameManager::Vibrate(int milliseconds) const {
    if (vibrate) vibrate(milliseconds);
}

}  // namespace TicTacToe::SamoLD
