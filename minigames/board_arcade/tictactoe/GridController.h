#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TemplateRegistry.h"

namespace TicTacToe::SamoLD {

class TargetWin;

// Builds the board for the chosen size: background, win length, cameras and the cells, and clears it.
class GridController : public engine::Component {
public:
    static constexpr float kCameraSizePerColumn = 1.15f;
    static constexpr float kWinCameraFactor = 0.5f;

    // Scene data: the board background, the cell template and the win-length display.
    engine::Ref<engine::SceneObject> board;
    engine::TemplateRegistry::Factory tile;
    engine::Ref<TargetWin> targetWin;
    // Orthographic sizes of the main and the win camera (stand-ins for the cameras themselves).
    float mainCameraSize = 5.0f;
    float winCameraSize = 2.5f;

    void OnEnable() override;
    void OnDisable() override;

    void Initialization();
    void SetUpGrid();
    void SpawnGrid();
    void ClearGrid();

    // The main camera's size for a board of colGrid columns on a screen of that size in pixels.
    static float CameraSizeFor(int colGrid, int screenWidth, int screenHeight);

private:
    int subNewGameClear_ = 0;
    int subNewGameBuild_ = 0;
    int subHome_ = 0;
};

}  // namespace TicTacToe::SamoLD
