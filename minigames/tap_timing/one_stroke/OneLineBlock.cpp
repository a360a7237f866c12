/*
 * Controls the look of one board block: its wall, its fill, the line to the next block and the
 * start and end marks. The setters store a state and show it at once on whichever parts are
 * assigned. Colours come from GameColorManager, with the slot chosen by the gameplay board, and
 * the block listens for colour changes from Awake until OnDestroy.
 */
#include "minigames/tap_timing/one_stroke/OneLineBlock.h"

#include "engine/render/Polyline.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/SequenceHandle.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/tween/TweenShortcuts.h"
#include "minigames/tap_timing/one_stroke/GameColorManager.h"
#include "minigames/tap_timing/one_stroke/GameManager.h"
#include "minigames/tap_timing/one_stroke/OneLineGameplayControl.h"

namespace OnelineGame {

void OneLineBlock::setIsWall(bool value) {
    _isWall = value;
    if (wallRender) wallRender->setEnabled(value);
}

void OneLineBlock::setIsFiled(bool value) {
    _isFilled = value;
    if (fillObj) fillObj->SetActive(value);
}

void OneLineBlock::setNextBlock(OneLineBlock* value) {
    _nextBlock = value;
    if (!whiteLine) return;
    // Both points go back to the origin first, so no old segment remains and point 1 exists for
    // the SetPoint below.
    whiteLine->SetPoints({engine::Vector3(), engine::Vector3()});
    if (!value) {
        whiteLine->setEnabled(false);
        return;
    }
    whiteLine->setEnabled(true);
    // The end point is an offset from this block: from (3, 2) to (4, 2) it is (1, 0).
    whiteLine->SetPoint(1, value->transform()->position() - transform()->position());
}

// Clears only the marks and the colours; the wall, the fill and the link to the next block stay as
// they are.
void OneLineBlock::Reset() {
    for (auto* o : {startBlockDot.get(), objBlockEnd.get(), objLineEnd.get(), objCircleEnd.get()})
        if (o) o->SetActive(false);
    SetBlockColor();
}

void OneLineBlock::SetBlockColor() {
    OneLineGameplayControl* board = OneLineGameplayControl::instance;
    // Without a board the beginner slot is used, so a block can still be coloured on its own.
    GameElementColorType slot = board ? board->currentBlockColorType : GameElementColorType::BEGINNER_COLOR;
    engine::Color c = GameColorManager::GetColor(slot);
    engine::Color d = GameManager::GetDarkColor(c);
    if (blockDark) blockDark->color = c;
    if (blockSurface) blockSurface->color = c;
    if (endBlockDotSprite) endBlockDotSprite->color = d;
    if (startBlockDotSprite) startBlockDotSprite->color = d;
    if (whiteLine) whiteLine->color = d;
    if (blockShadow) blockShadow->color = GameColorManager::GetColor(GameElementColorType::BACKGROUND);
}

// This is the part that follows a colour change; the block's surface, dots and line are recoloured
// only by SetBlockColor.
void OneLineBlock::ChangeCellColor() {
    if (cellDark) cellDark->color = GameColorManager::GetColor(GameElementColorType::GP_CELL);
    ChangeShadowColor();
}

void OneLineBlock::ChangeShadowColor() {
    if (blockShadow) blockShadow->color = GameColorManager::GetColor(GameElementColorType::BACKGROUND);
}

bool OneLineBlock::IsConnect(const OneLineBlock* other) const {
    if (!other) return false;
    engine::Vector3 a = transform()->position();
    engine::Vector3 b = other->transform()->position();
    // True for blocks sharing a column or a row at whatever distance, so (0, 0) and (3, 0) match.
    // The comparison is exact, which relies on aligned blocks having identical coordinates.
    return a.x == b.x || a.y == b.y;
}

void OneLineBlock::PlayAniLineEnd() {
    if (objLineEnd) objLineEnd->SetActive(true);
    // The circle appears only on a block whose start dot is already showing, so the dot has to be
    // set before this call.
    if (startBlockDot && startBlockDot->activeSelf() && objCircleEnd) objCircleEnd->SetActive(true);
}

void OneLineBlock::PlayAniWin(float time) {
    for (auto* o : {startBlockDot.get(), objBlockEnd.get()}) {
        if (!o || !o->activeSelf()) continue;
        engine::Transform* t = o->transform();
        engine::SequenceHandle seq = engine::Tween::Sequence();
        // The two steps share the time equally: 0.4 seconds gives 0.2 up to 1.05 and 0.2 down to
        // 0.95, where the scale stays.
        seq.Append(engine::Tweens::DOScale(t, 1.05f, time / 2.0f));
        seq.Append(engine::Tweens::DOScale(t, 0.95f, time / 2.0f));
    }
}

void OneLineBlock::Awake() {
    for (auto* o : {startBlockDot.get(), objBlockEnd.get()})
        if (o) o->SetActive(false);
    setIsFiled(false);
    setNextBlock(nullptr);
    if (GameColorManager* manager = GameColorManager::instance) {
        // The handler tests this reference before using the block, instead of relying on a raw
        // this pointer.
        engine::Ref<OneLineBlock> self = this;
        token_ = manager->onColorChange.Add([self] {
            if (self) self->ChangeCellColor();
        });
        // Remembers which manager issued the token, so OnDestroy removes it from that one even if
        // the instance has changed since.
        subscribed_ = manager;
    }
}

void OneLineBlock::Start() {
    SetBlockColor();
    ChangeCellColor();
}

void OneLineBlock::OnDestroy() {
    if (subscribed_) subscribed_->onColorChange.Remove(token_);
}

}  // namespace OnelineGame
