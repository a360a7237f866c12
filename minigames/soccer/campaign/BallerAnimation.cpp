/*
 * Copies the player's state into two animator flags late in the frame, after the ordinary updates,
 * but only while isSingle is set; otherwise callers have to push the state themselves.
 */
#include "minigames/soccer/campaign/BallerAnimation.h"

#include "minigames/soccer/campaign/Player.h"

namespace Pelican::VintorSoccer {

void BallerAnimation::LateUpdate() {
    if (isSingle) UpdateAnimation();
}

void BallerAnimation::UpdateAnimation() {
    if (::Player* p = player.get()) UpdateAnimation(p->GetCurrentState());
}

void BallerAnimation::UpdateAnimation(PlayerState state) {
    engine::Animator* a = animator.get();
    if (!a) return;
    // A state other than IDLE or AIMING clears both flags.
    a->SetBool(ANIM_PARAM_ISIDLE, state == PlayerState::IDLE);
    a->SetBool(ANIM_PARAM_ISREADY, state == PlayerState::AIMING);
}

void BallerAnimation::Trigger(const char* name) {
    if (engine::Animator* a = animator.get()) a->SetTrigger(name);
}

}  // namespace Pelican::VintorSoccer
