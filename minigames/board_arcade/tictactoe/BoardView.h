#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Camera;
class LineRenderer;
class RectTransform;
class Text;
}  // namespace engine

namespace TicTacToe::SamoLD {

class CheckGameState;
class GridController;
class TargetWin;

// Draws the board's state after every frame: the cells' and pieces' sprites, the winning line, the score
// label, the win-length display's width and the cameras' sizes. The board components keep their state in
// plain fields; this is the only place that turns it into renderers.
class BoardView : public engine::Component {
public:
    static constexpr float kLineWidth = 0.15f;

    engine::Ref<GridController> grid;
    engine::Ref<CheckGameState> checker;
    engine::Ref<TargetWin> targetWin;
    engine::Ref<engine::Camera> mainCamera;
    engine::Ref<engine::Camera> winCamera;
    engine::Ref<engine::LineRenderer> line;
    engine::Ref<engine::Text> scoreText;

    void LateUpdate() override;

private:
    void DrawCells();
    void DrawLine();
};

}  // namespace TicTacToe::SamoLD
