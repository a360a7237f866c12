/*
 * Forwards each call to the referenced animator and does nothing while that reference is empty, so
 * callers need no check of their own.
 */
#include "core/utilities/input/AnimatorOverrider.h"

#include "engine/anim/Animator.h"

namespace Quillo::StickSurvival {

void AnimatorOverrider::SetAnimators(engine::AnimatorControllerRef controller) {
    if (playerAnim) playerAnim->setRuntimeAnimatorController(std::move(controller));
}
// The name goes through as given; nothing here checks that the current controller has such a
// parameter.
void AnimatorOverrider::SetFloat(const std::string& name, float value) {
    if (playerAnim) playerAnim->SetFloat(name, value);
}
void AnimatorOverrider::SetTrigger(const std::string& name) {
    if (playerAnim) playerAnim->SetTrigger(name);
}
void AnimatorOverrider::ResetTrigger(const std::string& name) {
    if (playerAnim) playerAnim->ResetTrigger(name);
}
void AnimatorOverrider::SetBool(const std::string& name, bool value) {
    if (playerAnim) playerAnim->SetBool(name, value);
}

}  // namespace Quillo::StickSurvival
