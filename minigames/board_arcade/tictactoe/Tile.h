#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenHandle.h"
#include "minigames/board_arcade/tictactoe/TileState.h"

namespace TicTacToe::SamoLD {

// One cell of the board: its touch input, the piece standing on it, its hint marker, press highlight and
// win sprite.
class Tile : public engine::Component {
public:
    static constexpr float kPieceScaleSeconds = 0.3f;
    static constexpr float kComputerMoveDelay = 0.5f;

    // Scene data.
    std::string winSprite = "TileWin";
    engine::Ref<engine::SceneObject> hintTile;
    engine::Ref<engine::SceneObject> chooseTile;
    int row = 0;
    int col = 0;

    engine::Ref<engine::SceneObject> pieceInstance;
    // The cell's sprite as drawn, and the piece's sprite (stand-ins for their renderers).
    std::string sprite = "Tile";
    std::string pieceSprite;

    TileState State() const { return state_; }
    void setState(TileState state) { state_ = state; }
    const std::string& startSprite() const { return startSprite_; }

    // Shared by all cells.
    static inline bool isHover = false;
    static inline bool isClearHintTile = false;
    static inline engine::Ref<Tile> currentHoverTile;
    // Back to no press, no pending hint clear and no cell under the finger.
    static void ResetShared();

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // Pointer events on the cell's collider.
    void OnMouseDown() override;
    void OnMouseEnter() override;
    void OnMouseExit() override;
    void OnMouseUp() override;

    // Places the piece of the side to move here and runs the win check.
    void ChoiceTile();
    void ClearTile();
    void UndoTile();
    void HintTile();
    void AITurnComplete();
    void SetSpriteWin();
    // The computer player's choice: marks it for a pending hint, otherwise plays it after a short pause.
    void ComputerTurn();

    bool IsHintShown() const;
    bool IsChooseShown() const;

private:
    // The new piece grows in with an overshoot; an undone piece shrinks away, then the undo ends.
    void PopPiece(engine::SceneObject* piece);
    void ShrinkPiece(engine::SceneObject* piece);
    // Ends a running undo: the piece goes, input comes back.
    void FinishUndo();
    static void SetShown(const engine::Ref<engine::SceneObject>& object, bool shown);

    TileState state_ = TileState::None;
    std::string startSprite_;
    int subscription_ = 0;
    engine::TweenHandle popTween_;
    engine::TweenHandle undoTween_;
    bool undoPending_ = false;
};

}  // namespace TicTacToe::SamoLD
