/*
 * Runs a cream step from the jar's opening to the last treated wound. The opening delay ends in
 * StartTouchMove, after which the frame update moves the tool and Check passes its work point to
 * the manager. The manager treats one wound per call and counts the finished ones, and the last
 * one ends the step. Wounds, cream blobs, check points and their flags are matched by index, so
 * their lists must keep the same order.
 */
#include "minigames/makeup/makeup/ActionMedicine.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/tween/TweenShortcuts.h"
#include "minigames/makeup/common/CheckPoints.h"
#include "minigames/makeup/makeup/MakeUpKit.h"
#include "minigames/makeup/makeup/SoundManager.h"

namespace TobiRK::Minigame::MakeUpASMR {

void MedicineManager::Awake() {
    isCheckDone.assign(pointsCheck.size(), false);
}

void MedicineManager::CheckObject(float x, float y) {
    int wound = TakeFirstWithinReach(x, y, pointsCheck, isCheckDone, distanceCheck);
    if (wound >= 0) Cream(static_cast<size_t>(wound));
}

void MedicineManager::Cream(size_t n) {
    if (SoundManager* sound = Kit::Sound()) sound->PlayOneShot("AudioBoiKem");
    engine::TweenAnimation* blob = n < CleanDone.size() ? CleanDone[n].get() : nullptr;
    // A wound without a blob has no tween end to report it, so it is hidden and counted here;
    // otherwise the count would never reach the total.
    if (!blob) {
        if (n < Hurts.size() && Hurts[n]) Hurts[n]->SetActive(false);
        CheckDone();
        return;
    }
    blob->gameObject()->SetActive(true);
    engine::Ref<engine::SceneObject> hurt = n < Hurts.size() ? Hurts[n] : engine::Ref<engine::SceneObject>();
    // The wound stays visible under the growing cream and is hidden after one second, when the
    // blob reaches full size (0.5 if isSmall, else 1).
    engine::Tweens::DOScale(blob->transform(), isSmall ? 0.5f : 1.0f, 1.0f).OnComplete([hurt] {
        if (hurt) hurt->SetActive(false);
    });
    blob->DORestart();
}

void MedicineManager::CheckDone() {
    ++intCheck;
    // With three wounds, the first two calls return and the third ends the step. The exact
    // comparison needs one call per wound.
    if (intCheck != static_cast<int>(Hurts.size()) || !actionMedicine) return;
    actionMedicine->End();
    actionMedicine->StopTouchMove();
}

void MedicineManager::EndAction() {
    for (auto& hurt : Hurts)
        if (hurt) hurt->SetActive(false);
}

void ActionMedicine::StartAnim() {
    ActionBase::StartAnim();
    if (SoundManager* sound = Kit::Sound()) sound->PlayOneShot("AudioBatNap");
    Kit::Vibrate(30);
    if (animOpenMedi) animOpenMedi->PlayOpen();
}

void ActionMedicine::UpdateInGame() {
    if (isStartUpdate) MoveMouse();
}

void ActionMedicine::Check() {
    if (!medicineManager) return;
    engine::Vector2 p = WorkPoint();
    medicineManager->CheckObject(p.x, p.y);
}

void ActionMedicine::EndAction() {
    if (medicineManager) medicineManager->EndAction();
}

void ActionMedicine::End() {
    SlideOutAndAdvance();
}

void AnimOpenMedi::PlayOpen() {
    engine::Ref<AnimOpenMedi> self(this);
    // The callback runs openSeconds later, 0.5 by default, so it tests its reference again before
    // use.
    engine::Tween::DelayedCall(
        openSeconds,
        [self] {
            if (self) self->EndAnim();
        },
        false);
}

void AnimOpenMedi::EndAnim() {
    if (actionMedicine) actionMedicine->StartTouchMove();
}

}  // namespace TobiRK::Minigame::MakeUpASMR
