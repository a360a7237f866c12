/*
 * Turns the mouse state of each frame into a press, drag and release that shift this object by the
 * pointer's change in world position. Update calls the three handlers in that order, and pressed_
 * keeps drag and release from running without a press. The press sets lastPoint_ and each drag
 * step advances it. The manager in checkLine supplies the stop flag, the hint and the looping
 * sound.
 */
#include "minigames/satisfying/candy_fruit_rhythm/NeedleMovement.h"

#include "core/kits/SoundAll.h"
#include "core/ui/UILeftMove.h"
#include "core/utilities/UIUlti.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "minigames/satisfying/candy_fruit_rhythm/DalgonaManager.h"
#include "minigames/satisfying/candy_fruit_rhythm/DrawLine.h"

namespace Parvand::Game2 {

engine::Vector3 NeedleMovement::GetInputPosition() const {
    engine::Input* input = engine::Input::Current();
    engine::Camera* camera = mainCamera.get();
    if (!input || !camera) return lastPoint_;
    engine::Vector3 p = camera->ScreenToWorldPoint(input->mousePosition());
    return {p.x, p.y, 0};
}

void NeedleMovement::Update() {
    engine::Input* input = engine::Input::Current();
    if (!input) return;
    if (input->GetMouseButtonDown(0)) HandleMouseDown();
    if (pressed_ && input->GetMouseButton(0)) HandleMouseDrag();
    // The button simply not being held also ends the press, so a missed release event cannot leave
    // the needle dragging.
    if (pressed_ && (input->GetMouseButtonUp(0) || !input->GetMouseButton(0))) HandleMouseUp();
}

void NeedleMovement::HandleMouseDown() {
    pressed_ = true;
    if (Pelican::Utilities::UIUlti::IsPointerOverUIObject()) {
        isCanMove = false;
        return;
    }
    isCanMove = true;
    DalgonaManager* m = checkLine.get();
    lastPoint_ = GetInputPosition();
    if (m && m->drawLine && m->drawLine->isStopTouch) return;
    if (m) {
        if (m->objTut) m->objTut->SetActive(false);
        if (m->changeTheme && m->changeTheme->UiLeftMove)
            m->changeTheme->UiLeftMove->CheckMoveLeftNoSoundBtn();
        if (fxMove) fxMove->Play();
        if (fxTouch) fxTouch->Stop();
        if (m->soundLoopMove) {
            // The loop is started on the first press and merely paused on release, so later
            // presses resume it.
            if (isPlaySound)
                m->soundLoopMove->ResumeFxSound();
            else
                m->soundLoopMove->PlayFxSoundLoop(0);
        }
    }
    isPlaySound = true;
}

void NeedleMovement::HandleMouseDrag() {
    DalgonaManager* m = checkLine.get();
    if (!isCanMove || !m || !m->drawLine) return;
    engine::Vector3 now = GetInputPosition();
    if (m->drawLine->isStopTouch) {
        // The reference point keeps following the pointer while touch is stopped; otherwise the
        // needle would jump by the whole missed distance once dragging resumes.
        lastPoint_ = now;
        return;
    }
    engine::Vector3 at = transform()->position();
    bool moved = now.x != lastPoint_.x || now.y != lastPoint_.y;
    // Only the difference counts: a pointer going from x 1.0 to 1.3 moves a needle at x 4.0 to
    // 4.3.
    transform()->setPosition({at.x + now.x - lastPoint_.x, at.y + now.y - lastPoint_.y, at.z});
    lastPoint_ = now;
    if (moved) m->Vibrate(5);
}

void NeedleMovement::HandleMouseUp() {
    pressed_ = false;
    StopTouchMove();
}

void NeedleMovement::StopTouchMove() {
    if (fxMove) fxMove->Stop();
    DalgonaManager* m = checkLine.get();
    if (m && m->soundLoopMove && isPlaySound) m->soundLoopMove->PauseFxSound();
}

}  // namespace Parvand::Game2
