/*
 * Plays curtain step 0, waits out its length plus delayBeforeOut, runs the given action, then
 * plays step 1 and calls OnBackPressed. Without curtainAnim the action still runs, after the delay
 * alone.
 */
#include "shop/fashion/lor/UITransition.h"

#include "shop/fashion/lor/SkeletonAnimManager.h"

namespace Pelican::LeftOrRight {

void UITransition::PlayCurtainInOut(std::function<void()> OnOutStart) {
    Show(true, true);
    StartCoroutine(CurtainRoutine(std::move(OnOutStart)));
}

// Takes the action by value so it stays alive across the waits.
engine::Routine UITransition::CurtainRoutine(std::function<void()> onOutStart) {
    if (curtainAnim) {
        curtainAnim->PlayAnimation(0, false);
        co_await engine::WaitSeconds(curtainAnim->StepDuration());
    }
    co_await engine::WaitSeconds(delayBeforeOut);
    if (onOutStart) onOutStart();
    if (curtainAnim) {
        curtainAnim->PlayAnimation(1, false);
        co_await engine::WaitSeconds(curtainAnim->StepDuration());
    }
    OnBackPressed();
}

}  // namespace Pelican::LeftOrRight
