#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "minigames/board_arcade/tictactoe/TileState.h"

namespace engine {
class Routine;
}

namespace TicTacToe::SamoLD {

class Tile;

// The win check after every move, the running score and the animated winning line.
class CheckGameState : public engine::Component {
public:
    static constexpr float kLineSeconds = 0.5f;
    static constexpr float kLineOvershoot = 0.25f;
    static constexpr float kHighlightDistance = 0.1f;
    static constexpr int kLineCapVertices = 10;

    // The winning line as drawn (a stand-in for its line renderer).
    struct LineView {
        std::vector<engine::Vector3> positions;
        int numCapVertices = 0;
        std::string material;
    };

    std::string textScore = "0 : 0";
    std::vector<engine::Ref<Tile>> winningTiles;
    int X_Score = 0;
    int O_Score = 0;
    std::string greenMaterial = "LineGreen";
    std::string redMaterial = "LineRed";
    // Taken from this object when it starts; absent before.
    std::optional<LineView> lineRenderer;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnTilePlayed(Tile* tile);
    bool CheckWin(Tile* tile);
    bool CheckDirection(Tile* tile, int dirX, int dirY);
    std::vector<Tile*> CollectInDirection(int startRow, int startCol, int dx, int dy, TileState state) const;
    bool IsInBounds(int row, int col) const;
    bool IsBoardFull() const;
    void DrawLine(const std::vector<engine::Ref<Tile>>& cells);
    void ClearLine();

    bool IsDrawingLine() const { return drawing_; }

private:
    engine::Routine SweepLine(engine::Vector3 start, engine::Vector3 end,
                              std::vector<engine::Ref<Tile>> cells);

    int subTilePlayed_ = 0;
    int subClearData_ = 0;
    int subNewGame_ = 0;
    engine::RoutineHandle sweep_;
    bool drawing_ = false;
};

}  // namespace TicTacToe::SamoLD
