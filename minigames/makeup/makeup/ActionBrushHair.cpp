/*
 * Drives a step in which a tool sets off targets by touching them. Each drag move sends the
 * working point to the checker, which restarts the tweens of targets in reach and hides the linked
 * foam. Completion is counted separately through CheckFullDone, and the step's update polls the
 * resulting flag to leave.
 */
#include "minigames/makeup/makeup/ActionBrushHair.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenAnimation.h"
#include "minigames/makeup/common/CheckPoints.h"
#include "minigames/makeup/makeup/ActionShampoo.h"
#include "minigames/makeup/makeup/MakeUpKit.h"
#include "minigames/makeup/makeup/SoundManager.h"

namespace TobiRK::Minigame::MakeUpASMR {

void CheckBrushHair::Awake() {
    isCheckDone.assign(CreateBots.size(), false);
}

void CheckBrushHair::CheckFullPoints(float x, float y) {
    // With no targets no tween could ever report its end, so the checker is full at the first
    // check.
    if (CreateBots.empty()) {
        isFullDone = true;
        return;
    }
    MarkWithinReach(x, y, CreateBots, isCheckDone, distanceCheck, [this](size_t i) {
        CreateBots[i]->DORestart();
        if (checkItemShampoo) checkItemShampoo->HideTarget(i);
        Kit::Vibrate(50);
    });
}

void CheckBrushHair::CheckFullDone() {
    ++intCheck;
    // With four targets the fourth call fills the checker; reaching a target is not enough.
    if (intCheck >= static_cast<int>(CreateBots.size())) isFullDone = true;
}

void CheckBrushHair::EndAction() {
    // Plays out all targets without touching isCheckDone or the count.
    for (size_t i = 0; i < CreateBots.size(); ++i) {
        if (checkItemShampoo) checkItemShampoo->HideTarget(i);
        if (CreateBots[i]) CreateBots[i]->DORestart();
    }
}

void ActionBrushHair::UpdateInGame() {
    if (!isStartUpdate) return;
    if (checkBrushHair && checkBrushHair->isFullDone) {
        // With dragging off, the next update returns at its first test, so End is not asked for
        // again.
        StopTouchMove();
        End();
        return;
    }
    if (isTouch) {
        if (SoundManager* sound = Kit::Sound()) sound->PlayLoop("AudioCoToc");
    } else {
        Kit::StopLoop();
    }
    MoveMouse();
}

void ActionBrushHair::Check() {
    if (!checkBrushHair) return;
    engine::Vector2 p = WorkPoint();
    checkBrushHair->CheckFullPoints(p.x, p.y);
}

void ActionBrushHair::End() {
    SlideOutAndAdvance();
}

void ActionBrushHair::EndAction() {
    // The spray clears hasResume, so its targets are left as they are here.
    if (hasResume && checkBrushHair) checkBrushHair->EndAction();
}

}  // namespace TobiRK::Minigame::MakeUpASMR
