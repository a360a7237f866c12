/*
 * Works a tool over a set of targets and counts each one when its tween is over. Check passes the
 * working point to CheckItemShampoo, where a target coming within reach is shown, replayed and
 * given its sound. CheckFullDone counts the tween ends, and the last one sets isFullDone, on which
 * UpdateInGame stops the touch and slides the tool out. EndAction then puts the targets in their
 * final state.
 */
#include "minigames/makeup/makeup/ActionShampoo.h"

#include "engine/anim/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenAnimation.h"
#include "minigames/makeup/common/CheckPoints.h"
#include "minigames/makeup/makeup/MakeUpKit.h"
#include "minigames/makeup/makeup/SoundManager.h"

namespace TobiRK::Minigame::MakeUpASMR {

namespace {
// The tool sorts over the earring it works around.
constexpr int kEarringOrder = 50;
}  // namespace

void CheckItemShampoo::Awake() {
    // One flag for each target, sized once: CreateBots must be filled before this runs, as the
    // class does not resize the flags later.
    isCheckDone.assign(CreateBots.size(), false);
}

void CheckItemShampoo::CheckFullPoints(float x, float y) {
    if (CreateBots.empty()) {
        isFullDone = true;
        return;
    }
    MarkWithinReach(x, y, CreateBots, isCheckDone, distanceCheck, [this](size_t i) {
        engine::TweenAnimation* target = CreateBots[i].get();
        target->gameObject()->SetActive(true);
        target->DORestart();
        SoundManager* sound = Kit::Sound();
        if (sound && actionShampoo) {
            if (actionShampoo->typeShampoo == TypeShampoo::TOOTH) {
                sound->PlayLoop("AudioDangRang");
            } else {
                // The values 0, 1 and 5 have sounds of their own; any other, such as 3, plays
                // AudioSit2.
                switch (actionShampoo->numSoundSit) {
                    case 0:
                        sound->PlayOneShot("AudioSit");
                        break;
                    case 1:
                        sound->PlayOneShot("AudioSit1");
                        break;
                    case 5:
                        sound->PlaySoundCutMong();
                        break;
                    default:
                        sound->PlayOneShot("AudioSit2");
                        break;
                }
            }
        }
        Kit::Vibrate(50);
    });
}

void CheckItemShampoo::CheckFullDone() {
    Kit::StopLoop();
    // Being reached is not enough: with four targets all marked but one tween still playing,
    // intCheck is 3 and the step stays open.
    ++intCheck;
    if (intCheck < static_cast<int>(CreateBots.size())) return;
    isFullDone = true;
    if (actionShampoo && actionShampoo->cachedAnimator)
        actionShampoo->cachedAnimator->SetBool("isPlay", false);
}

void CheckItemShampoo::EndAction() {
    for (auto& target : CreateBots) {
        if (!target) continue;
        // Insects vanish, while other targets are shown and replayed, including those never
        // reached, so a step closed early still ends with all of them up.
        if (isInsect) {
            target->gameObject()->SetActive(false);
        } else {
            target->gameObject()->SetActive(true);
            target->DORestart();
        }
    }
}

void CheckItemShampoo::HideTarget(size_t i) {
    if (i < CreateBots.size() && CreateBots[i]) CreateBots[i]->gameObject()->SetActive(false);
}

void AnimShampoo::EndAnim() {
    if (actionShampoo) actionShampoo->StartTouchMove();
}

void ActionShampoo::StartTouchMove() {
    ActionBase::StartTouchMove();
    // The order is raised only when touch control starts, so the tool keeps its former order
    // during the intro.
    if (!isCutEarring || !ObjectUpdate) return;
    if (auto* r = ObjectUpdate->gameObject()->GetComponent<engine::SpriteRenderer>())
        r->sortingOrder = kEarringOrder;
}

void ActionShampoo::UpdateInGame() {
    if (!isStartUpdate) return;
    if (checkItemShampoo && checkItemShampoo->isFullDone) {
        StopTouchMove();
        End();
        return;
    }
    // For HAIR the animation follows the touch in each working frame. A TOOTH tool is left alone
    // here, and its isPlay is cleared by CheckFullDone.
    if (typeShampoo == TypeShampoo::HAIR && cachedAnimator) cachedAnimator->SetBool("isPlay", isTouch);
    MoveMouse();
}

void ActionShampoo::Check() {
    if (!checkItemShampoo) return;
    engine::Vector2 p = WorkPoint();
    checkItemShampoo->CheckFullPoints(p.x, p.y);
}

void ActionShampoo::End() {
    SlideOutAndAdvance();
}

void ActionShampoo::EndAction() {
    Kit::StopLoop();
    if (checkItemShampoo) checkItemShampoo->EndAction();
}

}  // namespace TobiRK::Minigame::MakeUpASMR
