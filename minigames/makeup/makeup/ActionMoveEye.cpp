/*
 * Lets the player drag new eyes from a tray onto the old ones. A press picks an eye by its
 * collider and makes it the tool, the shared movement code drags it, and Check reports its
 * position to the checker. Each filled spot hides both the old eye and the dragged one, so the
 * player has to pick another. When the checker is full, End slides the tray out and then advances.
 */
#include "minigames/makeup/makeup/ActionMoveEye.h"

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenAnimation.h"
#include "minigames/makeup/common/CheckPoints.h"
#include "minigames/makeup/makeup/EyeAnim.h"
#include "minigames/makeup/makeup/ItemChoose.h"
#include "minigames/makeup/makeup/LevelController.h"
#include "minigames/makeup/makeup/MakeUpKit.h"
#include "minigames/makeup/makeup/MakeUpManager.h"
#include "minigames/makeup/makeup/SoundManager.h"
#include "minigames/makeup/makeup/UIControllerMakeUp.h"
#include "minigames/makeup/makeup/UIGameplay.h"

namespace TobiRK::Minigame::MakeUpASMR {

void CheckMoveEye::OnReached(size_t spot) {
    if (spot < eyeOlds.size() && eyeOlds[spot]) eyeOlds[spot]->SetActive(false);
    // tranformCheck still points to the dragged eye; hiding it makes Check ignore that eye until
    // another is picked.
    if (actionMoveEye && actionMoveEye->tranformCheck)
        actionMoveEye->tranformCheck->gameObject()->SetActive(false);
    if (SoundManager* sound = Kit::Sound()) sound->PlaySoundMoney();
    Kit::Vibrate(50);
}

void CheckMoveEye::EndAction() {
    for (auto& eye : eyeOlds)
        if (eye) eye->SetActive(false);
}

void ActionMoveEye::Awake() {
    // The tool is picked during play, so there is no tool animator to cache here.
    Camera();
}

engine::Camera* ActionMoveEye::Camera() {
    // Looked up until a camera is found and then kept; while there is no manager the result is
    // null, and callers must test it.
    if (!_mainCamera) {
        MakeUpManager* manager = MakeUpManager::Ins();
        _mainCamera = manager ? manager->mainCamera.get() : nullptr;
    }
    return _mainCamera;
}

void ActionMoveEye::EnterUIChoose() {
    // The state is reset and the new eyes shown again before the panel is set up, so a repeated
    // entry starts with a full tray.
    isDoneAction = false;
    isFinished = false;
    isNextLevel = false;
    for (auto& eye : eyesFake)
        if (eye) eye->gameObject()->SetActive(true);
    if (LevelController* level = Level()) level->numChoose = 1;
    SetUpUIChoose();
}

void ActionMoveEye::SetUpUIChoose() {
    UIControllerMakeUp* ui = Kit::Ui();
    UIGameplay* panel = ui ? ui->uiGameplay.get() : nullptr;
    if (!panel) return;
    // This step offers a single choice, so only option 0 is filled in, matching the numChoose of 1
    // set on entry.
    panel->ShowChoices(1, true);
    if (ItemChoose* option = panel->Option(0)) option->Init(spriteUIs, isVideo, numScale, 0);
    engine::Ref<ActionMoveEye> self(this);
    // The panel may call this much later, so the callback tests its reference first.
    panel->SetNextAction([self] {
        if (self) self->OnClickBtnNext();
    });
}

void ActionMoveEye::StartTouchMove() {
    ActionBase::StartTouchMove();
    // ObjectTweenFirst is the tray here, not the tool; End slides out the same object.
    if (ObjectTweenFirst)
        if (auto* animator = ObjectTweenFirst->gameObject()->GetComponent<engine::Animator>())
            animator->SetBool("isStart", true);
}

bool ActionMoveEye::PickEye(engine::Vector2 p) {
    engine::Physics2D& physics = engine().System<engine::Physics2D>();
    for (engine::Collider2D* hit : physics.OverlapPointAll(p)) {
        for (auto& eye : eyesFake) {
            // Colliders that are not in eyesFake are skipped, so other objects under the finger do
            // not block a pick. If new eyes overlap, the first one the physics query returns wins.
            if (!eye || eye.get() != hit) continue;
            engine::Transform* t = eye->transform();
            // Both references go to the same eye, so the object being dragged is also the one
            // being checked; posFirst takes the place it was picked up from.
            ObjectUpdate = t;
            tranformCheck = t;
            engine::Vector3 at = t->position();
            posFirst = {at.x, at.y};
            if (LevelController* level = Level())
                if (level->eyeAnim) level->eyeAnim->toolFollow = t;
            return true;
        }
    }
    return false;
}

void ActionMoveEye::UpdateInGame() {
    // The choice is taken before the isStartUpdate test, because it has to be noticed while touch
    // work is still off.
    TakeChosenOption();
    if (!isStartUpdate) return;
    if (checkMoveEye && checkMoveEye->isFullDone && !isFinished) {
        isFinished = true;
        StopTouchMove();
        End();
        return;
    }
    engine::Input& input = engine::Input::Of(engine());
    // An eye is picked only in the frame the press begins, so dragging across another eye does not
    // swap the tool. A press that hits none keeps the previous one.
    if (input.GetMouseButton(0) && input.GetMouseButtonDown(0))
        if (engine::Camera* camera = Camera()) {
            engine::Vector3 p = camera->ScreenToWorldPoint(input.mousePosition());
            PickEye({p.x, p.y});
        }
    MoveMouse();
}

void ActionMoveEye::Check() {
    if (!checkMoveEye || !tranformCheck || !ObjectUpdate) return;
    // An eye already placed is inactive, and without this test it could fill a second spot.
    if (!tranformCheck->gameObject()->activeInHierarchy()) return;
    engine::Vector2 p = WorkPoint();
    checkMoveEye->CheckFullPoints(p.x, p.y);
}

void ActionMoveEye::End() {
    if (ending_) return;
    ending_ = true;
    // With no tray to slide, no callback would come, so the step advances at once.
    if (!ObjectTweenFirst) {
        NextLevel();
        return;
    }
    engine::Ref<ActionMoveEye> self(this);
    engine::Ref<engine::SceneObject> tray(ObjectTweenFirst->gameObject());
    // The tray is hidden only after the slide, once the step has advanced.
    Kit::SlideOut(tray->transform(), [self, tray] {
        if (self) self->NextLevel();
        if (tray) tray->SetActive(false);
    });
}

void ActionMoveEye::HideDirt() {
    if (checkMoveEye) checkMoveEye->EndAction();
}

}  // namespace TobiRK::Minigame::MakeUpASMR
