/*
 * Sends the animator a trigger when the name differs from currentAnimName, so repeating a name
 * does nothing.
 */
#include "minigames/tap_timing/core/TestAnim.h"

#include "engine/anim/Animator.h"

namespace MiniGame::HorseRacing {

void TestAnim::ChangeAnim(const std::string& animName) {
    if (animName == currentAnimName || !animator) return;
    animator->ResetTrigger(animName);
    currentAnimName = animName;
    animator->SetTrigger(animName);
}

}  // namespace MiniGame::HorseRacing
