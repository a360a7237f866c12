/*
 * Sets a stage's tool point swinging from side to side without end.
 */
#include "minigames/challenge/tapcorrect/TapPart.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenShortcuts.h"

namespace Challenge::TapCorrect {

void TapPart::Start() {
    if (!pointMoveUp) return;
    engine::Vector3 p = pointMoveUp->transform()->localPosition();
    // Starting at the left edge makes a leg span the full width: by default -2 to 2 in one second.
    pointMoveUp->transform()->setLocalPosition({-sweepHalfWidth, p.y, p.z});
    doMoveLoop = engine::Tweens::DOLocalMoveX(pointMoveUp->transform(), sweepHalfWidth, sweepSeconds)
                     .SetLoops(-1, engine::LoopType::Yoyo)
                     .SetEase(engine::Ease::Linear);
}

}  // namespace Challenge::TapCorrect
