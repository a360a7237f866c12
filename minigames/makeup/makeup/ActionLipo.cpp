/*
 * Plays a liposuction as one fixed sequence after a single touch. LipoManager claims the spot and
 * docks the tool, LipoAnim plays the push, and EndAnimPush fades the fat, advances the level and
 * turns the slim look on. With the default times that is 1 s of docking, 0.8 s of pushing and 1 s
 * of fading, 2.8 s in all. The tweens' callbacks carry the step to its end, so UpdateInGame only
 * moves the tool.
 */
#include "minigames/makeup/makeup/ActionLipo.h"

#include "engine/anim/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenShortcuts.h"
#include "minigames/makeup/common/CheckPoints.h"
#include "minigames/makeup/makeup/MakeUpKit.h"

namespace TobiRK::Minigame::MakeUpASMR {

void LipoManager::CheckObject(float x, float y) {
    if (isCheckDone || !WithinReach(x, y, pointsCheck.get(), distanceCheck)) return;
    // Set before the docking starts and not cleared here, so later checks on the same spot cannot
    // start a second move or push.
    isCheckDone = true;
    ActionLipo* step = actionLipo.get();
    if (!step) return;
    if (step->tutMove) step->tutMove->SetActive(false);
    step->StopTouchMove();
    engine::Transform* tool = step->ObjectUpdate.get();
    engine::Ref<ActionLipo> stepRef(step);
    // Holds the step through a checked reference, since the docking takes a second and the step
    // may be gone when it ends.
    auto push = [stepRef] {
        if (!stepRef) return;
        Kit::Vibrate(40);
        if (stepRef->cachedAnimator) stepRef->cachedAnimator->SetBool("isPush", true);
        if (stepRef->lipoAnim) stepRef->lipoAnim->PlayPush();
    };
    // Without a tool or a docking place the push starts on the spot, so the sequence does not
    // stall on a missing reference.
    if (!tool || !posMove) {
        push();
        return;
    }
    engine::Tweens::DOMove(tool, posMove->position(), 1.0f).OnComplete(push);
}

// Serves both as the last stage of a played step and as a direct jump to the finished look, so it
// relies on no fade having run.
void LipoManager::EndAction() {
    if (spriteBotox) spriteBotox->gameObject()->SetActive(false);
    for (auto& look : objTurnOn)
        if (look) look->SetActive(true);
}

void ActionLipo::Enter() {
    ActionBase::Enter();
    if (tutMove) tutMove->SetActive(true);
}

void ActionLipo::UpdateInGame() {
    if (isStartUpdate) MoveMouse();
}

void ActionLipo::Check() {
    if (!lipoManager) return;
    engine::Vector2 p = WorkPoint();
    lipoManager->CheckObject(p.x, p.y);
}

void ActionLipo::EndAction() {
    if (lipoManager) lipoManager->EndAction();
}

void ActionLipo::End() {
    SlideOutAndAdvance(false);
}

void LipoAnim::PlayPush() {
    engine::Ref<LipoAnim> self(this);
    if (actionLipo && actionLipo->ObjectUpdate)
        engine::Tweens::DOPunchScale(actionLipo->ObjectUpdate.get(), {0.1f, -0.2f, 0.0f}, pushSeconds, 5);
    engine::Tween::DelayedCall(
        pushSeconds,
        [self] {
            if (self) self->EndAnimPush();
        },
        false);
}

void LipoAnim::EndAnimPush() {
    // Lets the ending run once, even if both the timer from PlayPush and another caller reach it;
    // a second pass would advance the level again.
    if (pushed_) return;
    pushed_ = true;
    ActionLipo* step = actionLipo.get();
    if (!step) return;
    LipoManager* manager = step->lipoManager.get();
    engine::Ref<ActionLipo> stepRef(step);
    auto finish = [stepRef] {
        if (!stepRef) return;
        stepRef->NextLevel();
        if (stepRef->lipoManager) stepRef->lipoManager->EndAction();
    };
    // With no fat sprite there is nothing to fade, but finish still has to run to advance the
    // level and show the slim look.
    if (!manager || !manager->spriteBotox) {
        finish();
        return;
    }
    engine::Tweens::DOFade(manager->spriteBotox.get(), 0.0f, 1.0f).OnComplete(finish);
}

}  // namespace TobiRK::Minigame::MakeUpASMR
