/*
 * Starts an endless scale punch shortly after the object starts. Awake registers the method under
 * the name that Start later invokes, so the two strings must match.
 */
#include "hub/ui/kit/widgets/ScaleJumpAnim.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenShortcuts.h"

void ScaleJumpAnim::Awake() {
    RegisterInvokable("ShakeHouse", [this] { ShakeHouse(); });
}

void ScaleJumpAnim::Start() {
    Invoke("ShakeHouse", kStartDelay);
}

void ScaleJumpAnim::ShakeHouse() {
    // Earlier tweens are stopped before the new one starts, so calling this again restarts the
    // punch instead of stacking a second one.
    engine::Tween::KillTarget(gameObject());
    tween_.Kill();
    tween_ = engine::Tweens::DOPunchScale(transform(), {jumpForce, jumpForce, 0.0f}, jumpDuration,
                                          jumpVibrato, jumpDelay)
                 .SetLoops(-1);
}
