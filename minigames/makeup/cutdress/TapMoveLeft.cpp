/*
 * Moves the scissors with two tweens: an endless vertical sweep started by Init, and one sideways
 * cut that replaces it on the tap. The end of the cut, not the tap itself, hands control to the
 * manager's Endgame, so judging waits for tapMoveDuration.
 */
#include "minigames/makeup/cutdress/TapMoveLeft.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenShortcuts.h"
#include "minigames/makeup/cutdress/CutDressManager.h"

namespace TobiRK::Minigame::CutDress {

void TapMoveLeft::Init(engine::Vector2 end, float moveDur, float leftDist, float tapDur) {
    endPos = end;
    moveDuration = moveDur;
    leftDistance = leftDist;
    tapMoveDuration = tapDur;
    verticalTween = engine::Tweens::DOMoveY(transform(), end.y, moveDur)
                        .SetEase(engine::Ease::InOutSine)
                        .SetLoops(-1, engine::LoopType::Yoyo)
                        .SetTarget(gameObject());
}

void TapMoveLeft::StopVerticalAndMoveLeft() {
    if (objLine) objLine->SetActive(false);
    if (animScissor) animScissor->timeScale = 2.0f;
    // The sweep must end first, or the blades would keep drifting vertically during the cut.
    verticalTween.Kill();
    tapTween.Kill();
    // Relative to the current place: from x = 2 with a distance of 0.5, the cut ends at 1.5.
    float x = transform()->position().x - leftDistance;
    engine::Ref<engine::SkeletonAnimation> anim = animScissor;
    tapTween = engine::Tweens::DOMoveX(transform(), x, tapMoveDuration)
                   .SetEase(engine::Ease::Linear)
                   .SetTarget(gameObject())
                   .OnComplete([anim] {
                       if (anim) anim->timeScale = 0.0f;
                       if (CutDressManager* manager = CutDressManager::Ins()) manager->Endgame();
                   });
}

void TapMoveLeft::OnDestroy() {
    verticalTween.Kill();
    tapTween.Kill();
}

}  // namespace TobiRK::Minigame::CutDress
