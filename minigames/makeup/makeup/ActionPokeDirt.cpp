/*
 * Pokes dirt pieces out of one spot in list order, one piece for each approach of the working
 * point. Check feeds the point to CheckItemPoke, which restarts the next piece's tween and moves
 * intCheck on. CheckFullDone, run when a tween is over, raises isFullDone once the last piece has
 * been started. UpdateInGame polls that flag, then stops the touch and slides the tool out.
 */
#include "minigames/makeup/makeup/ActionPokeDirt.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenAnimation.h"
#include "minigames/makeup/makeup/MakeUpKit.h"
#include "minigames/makeup/makeup/SoundManager.h"

namespace TobiRK::Minigame::MakeUpASMR {

void CheckItemPoke::CheckFullPoints(float x, float y) {
    if (CreateBots.empty()) {
        isFullDone = true;
        return;
    }
    if (!pointCheck) return;
    engine::Vector3 p = pointCheck->position();
    float d = std::sqrt((x - p.x) * (x - p.x) + (y - p.y) * (y - p.y));
    int pieces = static_cast<int>(CreateBots.size());
    // Two radii make one approach count once: at 0.07 the poke fires and latches, a wobble out to
    // 0.09 changes nothing, and a distance above 0.1 arms it again.
    if (d <= kPokeReach && !isNearCheck && intCheck < pieces) {
        isNearCheck = true;
        if (CreateBots[static_cast<size_t>(intCheck)]) CreateBots[static_cast<size_t>(intCheck)]->DORestart();
        ++intCheck;
        Kit::Vibrate(50);
        if (SoundManager* sound = Kit::Sound()) sound->PlaySoundCutMong();
    }
    if (d > kLeaveReach) isNearCheck = false;
}

void CheckItemPoke::CheckFullDone() {
    Kit::StopLoop();
    // intCheck counts pieces started, not tweens ended: with three pieces, a tween that ends while
    // it stands at 2 leaves the step open.
    if (intCheck < static_cast<int>(CreateBots.size())) return;
    isFullDone = true;
    if (actionPokeDirt && actionPokeDirt->cachedAnimator)
        actionPokeDirt->cachedAnimator->SetBool("isPlay", false);
}

void CheckItemPoke::EndAction() {
    for (auto& piece : CreateBots)
        if (piece) piece->gameObject()->SetActive(false);
}

void ActionPokeDirt::UpdateInGame() {
    if (!isStartUpdate) return;
    if (checkItemPoke && checkItemPoke->isFullDone) {
        StopTouchMove();
        End();
        return;
    }
    if (!isTouch) Kit::StopLoop();
    MoveMouse();
}

void ActionPokeDirt::Check() {
    if (!checkItemPoke) return;
    engine::Vector2 p = WorkPoint();
    checkItemPoke->CheckFullPoints(p.x, p.y);
}

void ActionPokeDirt::End() {
    SlideOutAndAdvance();
}

void ActionPokeDirt::EndAction() {
    Kit::StopLoop();
    if (checkItemPoke) checkItemPoke->EndAction();
}

}  // namespace TobiRK::Minigame::MakeUpASMR
