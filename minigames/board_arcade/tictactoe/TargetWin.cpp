/*
 * Shows the first winLength markers of a list and sizes the display to match.
 */
#include "minigames/board_arcade/tictactoe/TargetWin.h"

#include "minigames/board_arcade/tictactoe/GameManager.h"

namespace TicTacToe::SamoLD {

void TargetWin::SetTargetUI() {
    GameManager* gm = GameManager::instance.get();
    if (!gm) return;
    for (size_t i = 0; i < listGO.size(); ++i)
        if (engine::SceneObject* marker = listGO[i].get())
            marker->SetActive(static_cast<int>(i) < gm->winLength);
    // A win length of 3 gives 3 * 60 = 180, whatever number of markers listGO holds.
    width = kMarkerWidth * static_cast<float>(gm->winLength);
}

int TargetWin::shownMarkers() const {
    int shown = 0;
    for (const auto& m : listGO)
        if (m && m->activeSelf()) ++shown;
    return shown;
}

}  // namespace TicTacToe::SamoLD
