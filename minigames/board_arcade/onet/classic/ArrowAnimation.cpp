/*
 * Loops a scale tween while the component is enabled. Awake records the resting scale first, since
 * both playing and stopping rely on it.
 */
#include "minigames/board_arcade/onet/classic/ArrowAnimation.h"

#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenShortcuts.h"

namespace OnetPuzzleClassic::SamoLD {

void ArrowAnimation::Awake() {
    originalScale_ = transform()->localScale();
}

void ArrowAnimation::OnEnable() {
    PlayAnimation();
}

void ArrowAnimation::OnDisable() {
    StopAnimation();
}

void ArrowAnimation::PlayAnimation() {
    // Ends a running loop first, so two sequences never drive the same scale.
    StopAnimation();
    engine::Transform* t = transform();
    tween_ = engine::Tween::Sequence();
    tween_
        .Append(engine::Tweens::DOScale(t, originalScale_ * kGrow, kHalfBeat).SetEase(engine::Ease::OutQuad))
        .Append(engine::Tweens::DOScale(t, originalScale_, kHalfBeat).SetEase(engine::Ease::InQuad));
    tween_.SetLoops(-1);
}

void ArrowAnimation::StopAnimation() {
    if (tween_.IsActive()) tween_.Kill();
    tween_ = {};
    // A kill can land mid-pulse, so the resting size is put back here.
    transform()->setLocalScale(originalScale_);
}

}  // namespace OnetPuzzleClassic::SamoLD
