/*
 * Runs a waxing step from its opening to its slide-out. While the pointer is held, each frame
 * turns its screen position into a world point and passes it to the checker, which marks the
 * strips in reach and starts their pull. The step and the checker meet in isFullDone: once it is
 * set, the next update stops touch handling and ends the step.
 */
#include "minigames/makeup/makeup/ActionWax.h"

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenAnimation.h"
#include "minigames/makeup/common/CheckPoints.h"
#include "minigames/makeup/makeup/MakeUpKit.h"
#include "minigames/makeup/makeup/MakeUpManager.h"

namespace TobiRK::Minigame::MakeUpASMR {

void CheckWax::Awake() {
    isCheckDone.assign(CreateBots.size(), false);
}

void CheckWax::CheckFullPoints(float x, float y) {
    // Strips added after Awake leave the marks too short, so they are sized again before being
    // indexed.
    if (isCheckDone.size() != CreateBots.size()) isCheckDone.assign(CreateBots.size(), false);
    if (CreateBots.empty()) {
        isFullDone = true;
        return;
    }
    for (size_t i = 0; i < CreateBots.size(); ++i) {
        // Strip, spot and pull tween belong together by index; a strip without a spot is passed
        // over.
        if (isCheckDone[i] || i >= objChecks.size() || !WithinReach(x, y, objChecks[i].get(), distanceCheck))
            continue;
        isCheckDone[i] = true;
        if (CreateBots[i]) CreateBots[i]->SetBool("isStart", true);
        if (i < pullTweens.size() && pullTweens[i]) pullTweens[i]->DORestart();
        Kit::Vibrate(50);
        ++intCheck;
        if (intCheck == static_cast<int>(CreateBots.size())) isFullDone = true;
    }
}

void CheckWax::CheckFullDone() {
    // Counts a strip without marking one, hence the >= test: with 3 strips the third call sets the
    // flag and a fourth leaves it set.
    ++intCheck;
    if (intCheck >= static_cast<int>(CreateBots.size())) isFullDone = true;
}

void CheckWax::EndAction() {
    for (auto& strip : CreateBots)
        if (strip) strip->gameObject()->SetActive(false);
}

void ActionWax::Enter() {
    MakeUpManager* manager = MakeUpManager::Ins();
    mainCamera = manager ? manager->mainCamera.get() : nullptr;
    if (Tut) Tut->SetActive(true);
    for (auto& off : ObjObjectOff)
        if (off) off->SetActive(false);
    if (NewWax) NewWax->SetActive(true);
    StartTouchMove();
}

void ActionWax::UpdateInGame() {
    if (!isStartUpdate) return;
    if (checkWax && checkWax->isFullDone) {
        StopTouchMove();
        End();
        return;
    }
    engine::Input& input = engine::Input::Of(engine());
    isTouch = input.GetMouseButton(0);
    if (isTouch) Check();
}

void ActionWax::Check() {
    if (!checkWax || !mainCamera) return;
    engine::Vector3 p = mainCamera->ScreenToWorldPoint(engine::Input::Of(engine()).mousePosition());
    checkWax->CheckFullPoints(p.x, p.y);
}

void ActionWax::End() {
    // The slide-out must start once only, even if End is called again.
    if (ending_) return;
    ending_ = true;
    if (Tut) Tut->SetActive(false);
    SlideOutAndAdvance();
}

void ActionWax::EndAction() {
    for (auto& off : ObjObjectOff)
        if (off) off->SetActive(false);
    if (NewWax) NewWax->SetActive(false);
}

}  // namespace TobiRK::Minigame::MakeUpASMR
