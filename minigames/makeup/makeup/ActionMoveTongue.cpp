/*
 * Pulls a tongue out with tongs in two linked tweens. Check passes the work point to the checker,
 * which on the first catch moves the tool to the dock point and then restarts the tongue's slide.
 * The end of that slide is bound to End, which advances. isCheckDone is shared: it blocks a second
 * catch and tells the frame update to stop touch work.
 */
#include "minigames/makeup/makeup/ActionMoveTongue.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/tween/TweenShortcuts.h"
#include "minigames/makeup/common/CheckPoints.h"
#include "minigames/makeup/makeup/MakeUpKit.h"
#include "minigames/makeup/makeup/SoundManager.h"

namespace TobiRK::Minigame::MakeUpASMR {

void CheckMoveTongue::CheckObject(float x, float y) {
    if (isCheckDone || !WithinReach(x, y, pointsCheck.get(), distanceCheck)) return;
    // Set before the half-second docking starts, so checks made during it cannot start another.
    isCheckDone = true;
    ActionMoveTongue* step = actionMoveTongue.get();
    if (!step) return;
    engine::Ref<ActionMoveTongue> stepRef(step);
    auto pull = [stepRef] {
        if (!stepRef) return;
        // Without a slide tween nothing would end the step later, so End is called directly.
        if (stepRef->MoveTougeDown)
            stepRef->MoveTougeDown->DORestart();
        else
            stepRef->End();
        if (SoundManager* sound = Kit::Sound()) sound->PlayOneShot("AudioKeoLuoi");
    };
    // With no tool or no dock point there is nothing to move, and the pull starts at once.
    if (!step->ObjectUpdate || !pointsMove) {
        pull();
        return;
    }
    engine::Tweens::DOMove(step->ObjectUpdate.get(), pointsMove->position(), 0.5f).OnComplete(pull);
}

void ActionMoveTongue::UpdateInGame() {
    if (!isStartUpdate) return;
    // After the catch the tool must no longer follow the finger, or it would work against the
    // docking tween.
    if (checkMoveTongue && checkMoveTongue->isCheckDone) {
        StopTouchMove();
        return;
    }
    MoveMouse();
}

void ActionMoveTongue::Check() {
    if (!checkMoveTongue) return;
    engine::Vector2 p = WorkPoint();
    checkMoveTongue->CheckObject(p.x, p.y);
}

void ActionMoveTongue::End() {
    if (isNextLevel) return;
    NextLevel();
    // The tongs stay on the tongue.
    if (ObjectUpdate) ObjectUpdate->gameObject()->SetActive(true);
}

// Sets the finished pose directly, with no tweens: the tongue at its end point and the tongs on
// the dock point.
void ActionMoveTongue::EndAction() {
    if (MoveTougeDown && pointDown) MoveTougeDown->transform()->setPosition(pointDown->position());
    if (ObjectUpdate && checkMoveTongue && checkMoveTongue->pointsMove) {
        ObjectUpdate->setPosition(checkMoveTongue->pointsMove->position());
        ObjectUpdate->gameObject()->SetActive(true);
    }
}

}  // namespace TobiRK::Minigame::MakeUpASMR
