/*
 * Runs the injection step as a loop between three classes. Dragging feeds the working point to
 * BotoxManager, which picks a spot, stops the drag and docks the tool there. The dock's completion
 * starts the push in AnimBotox, and the push's end fades the mark and either ends the step or
 * turns dragging on again.
 */
#include "minigames/makeup/makeup/ActionBotox.h"

#include "engine/anim/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenShortcuts.h"
#include "minigames/makeup/common/CheckPoints.h"
#include "minigames/makeup/makeup/LevelController.h"
#include "minigames/makeup/makeup/LevelConversation.h"
#include "minigames/makeup/makeup/MakeUpKit.h"
#include "minigames/makeup/makeup/SoundManager.h"

namespace TobiRK::Minigame::MakeUpASMR {

// One flag per point, so a spot that has been taken is not counted twice.
void BotoxManager::Awake() {
    isCheckDone.assign(pointsCheck.size(), false);
}

void BotoxManager::CheckObject(float x, float y) {
    int spot = TakeFirstWithinReach(x, y, pointsCheck, isCheckDone, distanceCheck);
    if (spot < 0) return;
    // The spot counts when the tool reaches it, before the push has played; CheckDone is read only
    // at the push's end. It compares this count with the number of marks, so points and marks must
    // match in number: with three of each, the third push finishes the step.
    ++intCheck;
    MoveZip(spot);
}

void BotoxManager::MoveZip(int spot) {
    // Remembered for DOFadeSprite, which runs after the push and has no spot passed to it.
    numMove = spot;
    ActionBotox* step = actionBotox.get();
    if (!step) return;
    if (spot < static_cast<int>(step->tutMoves.size()) && step->tutMoves[static_cast<size_t>(spot)])
        step->tutMoves[static_cast<size_t>(spot)]->SetActive(false);
    // Dragging must be off before the dock tween starts, or MoveMouse would keep setting the same
    // position as the tween.
    step->StopTouchMove();
    engine::Transform* tool = step->ObjectUpdate.get();
    if (!tool || spot >= static_cast<int>(posMove.size()) || !posMove[static_cast<size_t>(spot)]) return;
    engine::Ref<ActionBotox> stepRef(step);
    engine::Tweens::DOMove(tool, posMove[static_cast<size_t>(spot)]->position(), 1.0f).OnComplete([stepRef] {
        if (!stepRef) return;
        Kit::Vibrate(40);
        if (stepRef->cachedAnimator) stepRef->cachedAnimator->SetBool("isPush", true);
        if (stepRef->animBotox) stepRef->animBotox->PlayPush();
    });
}

void BotoxManager::DOFadeSprite() {
    if (numMove < 0 || numMove >= static_cast<int>(spriteBotox.size())) return;
    engine::Ref<engine::SpriteRenderer> mark = spriteBotox[static_cast<size_t>(numMove)];
    if (!mark) return;
    engine::Tweens::DOFade(mark.get(), 0.0f, 1.0f).OnComplete([mark] {
        if (mark) mark->gameObject()->SetActive(false);
    });
}

// Hides the marks at once, without the fades or the count.
void BotoxManager::EndAction() {
    for (auto& mark : spriteBotox)
        if (mark) mark->gameObject()->SetActive(false);
}

void ActionBotox::Enter() {
    ActionBase::Enter();
    for (auto& tut : tutMoves)
        if (tut) tut->SetActive(true);
}

void ActionBotox::UpdateInGame() {
    if (isStartUpdate) MoveMouse();
}

void ActionBotox::Check() {
    if (!botoxManager) return;
    engine::Vector2 p = WorkPoint();
    botoxManager->CheckObject(p.x, p.y);
}

void ActionBotox::EndAction() {
    if (botoxManager) botoxManager->EndAction();
}

void ActionBotox::End() {
    // The loop sound is left alone because this step starts none.
    SlideOutAndAdvance(false);
}

void ActionBotox::PlaySoundUhOh() {
    LevelController* level = Kit::Level();
    // Falls back to the girl's voice when there is no level or conversation to ask.
    TypeSex voice = level && level->levelConversation ? level->levelConversation->typeSex : TypeSex::GIRL;
    if (SoundManager* sound = Kit::Sound()) sound->PlaySoundUhOh(voice);
}

void AnimBotox::PlayPush() {
    engine::Ref<AnimBotox> self(this);
    if (actionBotox && actionBotox->ObjectUpdate)
        engine::Tweens::DOPunchScale(actionBotox->ObjectUpdate.get(), {0.15f, -0.15f, 0.0f}, pushSeconds, 4);
    // The delay equals the punch's length, so EndAnimPush follows the squash. It is scheduled even
    // without a tool to squash, so the step still moves on.
    engine::Tween::DelayedCall(
        pushSeconds,
        [self] {
            if (self) self->EndAnimPush();
        },
        false);
}

void AnimBotox::EndAnimPush() {
    ActionBotox* step = actionBotox.get();
    if (!step || !step->botoxManager) return;
    BotoxManager* manager = step->botoxManager.get();
    // The fade comes before the done test, so the last spot's mark fades too while the tool
    // leaves.
    manager->DOFadeSprite();
    if (manager->CheckDone()) {
        step->End();
        return;
    }
    if (step->cachedAnimator) {
        step->cachedAnimator->SetBool("isPull", true);
        step->cachedAnimator->SetBool("isPush", false);
    }
    // The docked position becomes the new rest point, so a released tool springs back to the last
    // spot and not to where the step began.
    step->StartTouchMove();
}

// Clears both animator flags, so the next dock can raise "isPush" afresh.
void AnimBotox::EndAnim() {
    ActionBotox* step = actionBotox.get();
    if (!step) return;
    step->StartTouchMove();
    if (step->cachedAnimator) {
        step->cachedAnimator->SetBool("isPush", false);
        step->cachedAnimator->SetBool("isPull", false);
    }
}

}  // namespace TobiRK::Minigame::MakeUpASMR
