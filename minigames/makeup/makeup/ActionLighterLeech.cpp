/*
 * Burns leeches off with a lighter. Check passes the tool's position to LeechManager, which
 * restarts the fall tween of each leech newly in reach. CheckFullDone counts the falls that are
 * over and raises isFullDone, and UpdateInGame polls that flag to end the step.
 */
#include "minigames/makeup/makeup/ActionLighterLeech.h"

#include "engine/anim/Animator.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenAnimation.h"
#include "minigames/makeup/common/CheckPoints.h"
#include "minigames/makeup/makeup/MakeUpKit.h"
#include "minigames/makeup/makeup/SoundManager.h"

namespace TobiRK::Minigame::MakeUpASMR {

void LeechManager::Awake() {
    isCheckDone.assign(CreateBots.size(), false);
}

void LeechManager::CheckFullPoints(float x, float y) {
    // With no leeches there is no fall to wait for, so the step is marked done on the first check.
    if (CreateBots.empty()) {
        isFullDone = true;
        return;
    }
    MarkWithinReach(x, y, CreateBots, isCheckDone, distanceCheck, [this](size_t i) {
        CreateBots[i]->DORestart();
        Kit::Vibrate(50);
    });
}

void LeechManager::CheckFullDone() {
    Kit::StopLoop();
    // Counting at the end of a fall keeps the step open until the last leech is really off: with
    // three leeches touched together, isFullDone still waits for the third call.
    ++intCheck;
    if (intCheck >= static_cast<int>(CreateBots.size())) isFullDone = true;
}

void LeechManager::EndAction() {
    for (auto& leech : CreateBots)
        if (leech) leech->gameObject()->SetActive(false);
}

void ActionLighterLeech::UpdateInGame() {
    if (!isStartUpdate) return;
    if (leechManager && leechManager->isFullDone) {
        StopTouchMove();
        End();
        return;
    }
    // Flame and sound follow the pointer alone, so the lighter burns even when no leech is near.
    if (cachedAnimator) cachedAnimator->SetBool("isBurning", isTouch);
    if (isTouch) {
        if (SoundManager* sound = Kit::Sound()) sound->PlayLoop("AudioFire");
    } else {
        Kit::StopLoop();
    }
    MoveMouse();
}

void ActionLighterLeech::Check() {
    if (!leechManager) return;
    engine::Vector2 p = WorkPoint();
    leechManager->CheckFullPoints(p.x, p.y);
}

void ActionLighterLeech::End() {
    if (ending_) return;
    ending_ = true;
    if (SoundManager* sound = Kit::Sound()) sound->StopSound(SoundManager::GameSound::BGM);
    if (cachedAnimator) cachedAnimator->SetBool("isBurning", false);
    SlideOutAndAdvance();
}

void ActionLighterLeech::EndAction() {
    if (leechManager) leechManager->EndAction();
    // Stops the music as End does, so reaching the finished state this way leaves the level just
    // as silent as playing the step.
    if (SoundManager* sound = Kit::Sound()) sound->StopSound(SoundManager::GameSound::BGM);
}

}  // namespace TobiRK::Minigame::MakeUpASMR
