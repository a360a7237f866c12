/*
 * Runs one fuse: a pointer swings from end to end until a tap, and its place against the mark
 * decides the result. A hit closes this fuse and then tells the manager, which starts the next
 * one; a miss makes the manager blow the bomb.
 */
#include "minigames/challenge/tapcorrect/TapBomb.h"

#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenShortcuts.h"
#include "minigames/challenge/skeleton/TapSceneParts.h"
#include "minigames/challenge/tapcorrect/TapCorrectBombManager.h"

namespace Challenge::TapCorrect {

void TapBomb::Init() {
    if (!pointer) return;
    pointer->SetActive(true);
    // The old loop must stop and the pointer return to the left end first, since the new tween
    // swings between its starting point and sweepHalfWidth.
    doMovePointer.Kill();
    pointer->transform()->setLocalPosition({-sweepHalfWidth, 0, 0});
    doMovePointer = engine::Tweens::DOLocalMoveX(pointer->transform(), sweepHalfWidth, sweepSeconds)
                        .SetLoops(-1, engine::LoopType::Yoyo)
                        .SetEase(engine::Ease::Linear);
}

void TapBomb::CheckTap() {
    if (!pointer || !pointCheck || !manager) return;
    if (TapSceneParts::IsHit(pointer->transform()->position(), pointCheck->transform()->position(),
                             numCheck)) {
        manager->PlayFx(0);
        if (fxMetal) fxMetal->Play();
        TapTrue();
        manager->TapTrue();
        manager->Vibrate(TapCorrectBombManager::kHitVibrationMs);
        return;
    }
    doMovePointer.Pause();
    manager->BoomLose();
}

void TapBomb::TapTrue() {
    doMovePointer.Kill();
    if (pointer) pointer->SetActive(false);
    if (pointCheck) pointCheck->SetActive(false);
    if (objTurnOn) objTurnOn->SetActive(true);
}

// Leaves the pointer hidden; Init shows it when this fuse's turn comes.
void TapBomb::ResetTap() {
    doMovePointer.Kill();
    if (pointer) pointer->SetActive(false);
    if (objTurnOn) objTurnOn->SetActive(false);
    if (pointCheck) pointCheck->SetActive(true);
}

}  // namespace Challenge::TapCorrect
