/*
 * Switches the bird's animation by trigger name and shows its body for "Begin" alone; the body is
 * updated even when a repeated name skips the trigger.
 */
#include "minigames/tap_timing/throwing/JumpingBird.h"

#include "engine/anim/Animator.h"
#include "engine/scene/SceneObject.h"

namespace MiniGame::ThrowingBall {

void JumpingBird::ChangeAnim(const std::string& name) {
    if (body) body->SetActive(name == "Begin");
    if (!animator || name == currentAnimName) return;
    animator->ResetTrigger(name);
    currentAnimName = name;
    animator->SetTrigger(name);
}

}  // namespace MiniGame::ThrowingBall
