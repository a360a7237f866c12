/*
 * Runs one cell of the board: touches, hints, placing a piece, undo and clearing. A press starts a
 * shared hover, dragging moves currentHoverTile from tile to tile, and the release places a piece
 * there. Computer moves reach the same ChoiceTile through a delayed call. The game manager's
 * blockInput is the common lock: computer moves, undo and the win mark set it, and the press,
 * enter and release handlers test it.
 */
#include "minigames/board_arcade/tictactoe/Tile.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenShortcuts.h"
#include "minigames/board_arcade/tictactoe/GameManager.h"
#include "minigames/board_arcade/tictactoe/ObserverManager.h"

namespace TicTacToe::SamoLD {

void Tile::ResetShared() {
    isHover = false;
    isClearHintTile = false;
    currentHoverTile.reset();
}

void Tile::Awake() {
    // Invoke finds these methods by their text, so the names must match the ones used in
    // ComputerTurn.
    RegisterInvokable("ChoiceTile", [this] { ChoiceTile(); });
    RegisterInvokable("AITurnComplete", [this] { AITurnComplete(); });
    RegisterInvokable("UndoTile", [this] { UndoTile(); });
}

void Tile::Start() {
    startSprite_ = sprite;
}

void Tile::OnEnable() {
    engine::Ref<Tile> self(this);
    subscription_ = ObserverManager::OnClearData.Subscribe([self] {
        if (Tile* t = self.get()) t->ClearTile();
    });
}

void Tile::OnDisable() {
    ObserverManager::OnClearData.Unsubscribe(subscription_);
    subscription_ = 0;
    // Deactivation stops the tweens' routines; an undo that was under way still ends.
    if (undoPending_) FinishUndo();
}

void Tile::Update() {
    // The request is shared by the tiles. The first one with a mark showing hides it and withdraws
    // the request, so one request clears one mark.
    if (isClearHintTile && IsHintShown()) {
        SetShown(hintTile, false);
        isClearHintTile = false;
    }
}

void Tile::OnMouseDown() {
    GameManager* gm = GameManager::instance.get();
    if (!gm || state_ != TileState::None || gm->blockInput) return;
    isHover = true;
    SetShown(chooseTile, true);
    currentHoverTile = this;
}

void Tile::OnMouseEnter() {
    GameManager* gm = GameManager::instance.get();
    if (!gm || state_ != TileState::None || gm->blockInput || !isHover) return;
    SetShown(chooseTile, true);
    currentHoverTile = this;
}

void Tile::OnMouseExit() {
    SetShown(chooseTile, false);
    currentHoverTile.reset();
}

void Tile::OnMouseUp() {
    GameManager* gm = GameManager::instance.get();
    // The piece goes to the tile under the pointer at release, which need not be this one. If the
    // pointer has left the tiles, the target is null and nothing is placed.
    Tile* target = currentHoverTile.get();
    if (gm && target && target->State() == TileState::None && !gm->blockInput) {
        target->ChoiceTile();
        SetShown(target->chooseTile, false);
        isClearHintTile = true;
    }
    isHover = false;
}

void Tile::ChoiceTile() {
    GameManager* gm = GameManager::instance.get();
    if (!gm) {
        engine::Log::Warning("Tile: a piece was placed with no game manager in the scene; ignored.");
        return;
    }
    gm->isHint = false;
    gm->ReleaseHint();
    bool isO = gm->PlayerTurnCurrent == PlayerTurn::Player_O;
    const GameManager::PieceTemplate& piece = isO ? gm->OPrefab : gm->XPrefab;
    if (pieceInstance) {
        // A piece still shrinking away from an undo makes room for the new one.
        if (undoPending_) FinishUndo();
        if (pieceInstance) engine().Destroy(pieceInstance.get());
    }
    engine::SceneObject* obj = gameObject()->CreateChild(isO ? "O" : "X");
    obj->transform()->setLocalPosition(engine::Vector3::zero());
    obj->transform()->setLocalRotation(engine::Quaternion::identity());
    pieceInstance = obj;
    pieceSprite = piece.sprite;
    state_ = isO ? TileState::O_State : TileState::X_State;
    gm->tileInstance.emplace_back(this);
    PopPiece(obj);
    // State, piece and the tileInstance entry are all set before the listeners run, so they see
    // the finished move.
    ObserverManager::OnStartCheckTilePlayed(this);
    gm->PlaySound(GameManager::kSoundXO_Tap);
}

void Tile::ClearTile() {
    if (undoPending_) FinishUndo();
    if (pieceInstance) {
        state_ = TileState::None;
        // The tween is stopped before the piece it scales is destroyed.
        popTween_.Kill();
        engine().Destroy(pieceInstance.get());
        pieceInstance.reset();
        pieceSprite.clear();
    }
    sprite = startSprite_;
    SetShown(hintTile, false);
    SetShown(chooseTile, false);
    if (GameManager* gm = GameManager::instance.get()) gm->blockInput = false;
}

void Tile::UndoTile() {
    GameManager* gm = GameManager::instance.get();
    if (gm) gm->blockInput = true;
    if (!pieceInstance || undoPending_) return;
    // The cell counts as empty at once, while the piece stays until it has shrunk; undoPending_
    // marks that gap.
    state_ = TileState::None;
    popTween_.Kill();
    undoPending_ = true;
    ShrinkPiece(pieceInstance.get());
}

// Runs when the shrink ends, or early when the tile is disabled, cleared or given a new piece.
// Killing the tween keeps it from touching the destroyed piece.
void Tile::FinishUndo() {
    undoPending_ = false;
    undoTween_.Kill();
    if (pieceInstance) engine().Destroy(pieceInstance.get());
    pieceInstance.reset();
    pieceSprite.clear();
    if (GameManager* gm = GameManager::instance.get()) gm->blockInput = false;
}

void Tile::HintTile() {
    // The clearing a touch asked for is for the marks shown before it; a new mark waits for the next touch
    // (a touch with no mark shown would otherwise leave the request pending and hide this mark at once).
    isClearHintTile = false;
    SetShown(hintTile, true);
    if (GameManager* gm = GameManager::instance.get()) gm->isHint = false;
}

void Tile::AITurnComplete() {
    GameManager* gm = GameManager::instance.get();
    if (!gm) return;
    // A computer move that ended the game keeps the board locked until the flow takes over.
    if (gm->GameStateCurrent == GameState::None) gm->blockInput = false;
    gm->canUndo = true;
}

void Tile::SetSpriteWin() {
    sprite = winSprite;
    if (GameManager* gm = GameManager::instance.get()) {
        gm->PlaySound(GameManager::kSoundXO_Connect);
        gm->blockInput = true;
    }
}

void Tile::ComputerTurn() {
    GameManager* gm = GameManager::instance.get();
    if (!gm || state_ != TileState::None) return;
    // In hint mode the chosen tile is just marked for the player, and no move is made.
    if (gm->isHint) {
        HintTile();
        return;
    }
    gm->blockInput = true;
    gm->canUndo = false;
    // Both calls have the same delay and rely on running in this order: the piece must be placed
    // before AITurnComplete looks at the game state and unlocks the board.
    Invoke("ChoiceTile", kComputerMoveDelay);
    Invoke("AITurnComplete", kComputerMoveDelay);
}

bool Tile::IsHintShown() const {
    return hintTile && hintTile->activeSelf();
}

bool Tile::IsChooseShown() const {
    return chooseTile && chooseTile->activeSelf();
}

void Tile::SetShown(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (engine::SceneObject* o = object.get()) o->SetActive(shown);
}

void Tile::PopPiece(engine::SceneObject* piece) {
    popTween_.Kill();
    // Growth starts from nothing, and OutBack carries the scale slightly past 1 before it settles.
    piece->transform()->setLocalScale(engine::Vector3::zero());
    popTween_ =
        engine::Tweens::DOScale(piece->transform(), 1.0f, kPieceScaleSeconds).SetEase(engine::Ease::OutBack);
}

void Tile::ShrinkPiece(engine::SceneObject* piece) {
    // The tween may finish after the tile is gone, so its callback tests a Ref.
    engine::Ref<Tile> self(this);
    undoTween_ = engine::Tweens::DOScale(piece->transform(), 0.0f, kPieceScaleSeconds)
                     .SetEase(engine::Ease::OutQuad)
                     .OnComplete([self] {
                         if (self) self->FinishUndo();
                     });
}

}  // namespace TicTacToe::SamoLD
