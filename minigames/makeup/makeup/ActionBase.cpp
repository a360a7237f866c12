/*
 * Supplies the shared course of a make-up step. Enter moves the camera if the zoom differs and
 * then runs SetUpEnter, which starts the tool's intro. While a derived step calls MoveMouse, the
 * tool follows the pointer and Check runs after each drag move. The exit slides the tool away and
 * ends in NextLevel, which hands over to the level.
 */
#include "minigames/makeup/makeup/ActionBase.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/tween/TweenShortcuts.h"
#include "minigames/makeup/makeup/EyeAnim.h"
#include "minigames/makeup/makeup/LevelController.h"
#include "minigames/makeup/makeup/MakeUpKit.h"
#include "minigames/makeup/makeup/MakeUpManager.h"

namespace TobiRK::Minigame::MakeUpASMR {

LevelController* ActionBase::Level() {
    return Kit::Level();
}

void ActionBase::Awake() {
    if (ObjectUpdate) cachedAnimator = ObjectUpdate->gameObject()->GetComponent<engine::Animator>();
}

void ActionBase::Enter() {
    MakeUpManager* manager = MakeUpManager::Ins();
    mainCamera = manager ? manager->mainCamera.get() : nullptr;
    LevelController* level = Level();
    // Only the zoom flag is compared, so a close-up step that follows another close-up keeps the
    // camera where it is. With no level or camera the step is still set up, just without the move.
    if (!level || !mainCamera || isZoomOut == level->isZoomOut) {
        SetUpEnter();
        return;
    }
    level->isZoomOut = isZoomOut;
    float size = isZoomOut ? 10.0f : targetOrthoSize;
    engine::Vector3 pos = isZoomOut ? engine::Vector3{0.0f, -1.8f, -10.0f} : targetCameraPos;
    engine::Ref<ActionBase> self(this);
    engine::Tweens::DOMove(mainCamera->transform(), pos, 1.0f);
    // Both tweens last 1 s, so set-up on the zoom's completion finds the camera already in place.
    engine::Tweens::DOOrthoSize(mainCamera, size, 1.0f).OnComplete([self] {
        if (self) self->SetUpEnter();
    });
}

void ActionBase::SetUpEnter() {
    if (LevelController* level = Level())
        if (level->eyeAnim) level->eyeAnim->toolFollow = tranformCheck ? tranformCheck : ObjectUpdate;
    if (ObjectTweenFirst) {
        ObjectTweenFirst->gameObject()->SetActive(true);
        ObjectTweenFirst->DORestart();
    }
}

void ActionBase::NextLevel() {
    // The flag is set before the level is called, so a repeated call cannot skip a step.
    if (isNextLevel) return;
    isNextLevel = true;
    if (ObjectUpdate) ObjectUpdate->gameObject()->SetActive(false);
    if (LevelController* level = Level()) level->NextEnter();
}

// Records the tool's current position as the point it springs back to, so calling this again after
// the tool has moved also moves its rest position.
void ActionBase::StartTouchMove() {
    isStartUpdate = true;
    if (ObjectUpdate) {
        engine::Vector3 p = ObjectUpdate->position();
        posFirst = {p.x, p.y};
    }
}

void ActionBase::StopTouchMove() {
    isStartUpdate = false;
}

void ActionBase::StartAnim() {
    if (cachedAnimator) cachedAnimator->SetBool("isStart", true);
}

engine::Vector2 ActionBase::WorkPoint() const {
    engine::Transform* t = tranformCheck ? tranformCheck.get() : ObjectUpdate.get();
    if (!t) return {};
    engine::Vector3 p = t->position();
    return {p.x, p.y};
}

void ActionBase::MoveMouse() {
    if (!ObjectUpdate) return;
    MakeUpManager* manager = MakeUpManager::Ins();
    engine::Camera* camera = manager ? manager->mainCamera.get() : nullptr;
    if (!camera) return;
    engine::Input& input = engine::Input::Of(engine());
    engine::Vector3 p = camera->ScreenToWorldPoint(input.mousePosition());
    engine::Vector3 tool = ObjectUpdate->position();
    // The grab offset keeps the tool from jumping to the pointer. With the tool at x = 2 and a
    // press at 2.5, deltaX is 0.5, and a drag to 4 puts the tool at 3.5.
    if (input.GetMouseButtonDown(0)) {
        deltaX = p.x - tool.x;
        deltaY = p.y - tool.y;
    }
    if (input.GetMouseButton(0)) {
        isTouch = true;
        ObjectUpdate->setPosition({p.x - deltaX, p.y - deltaY, 0.0f});
        Check();
        return;
    }
    isTouch = false;
    // Covers a share of the remaining way each frame: at 0.02 s k is 0.06, so a tool at x = 5 with
    // rest 1 moves to 4.76. The clamp stops a long frame from overshooting the rest point.
    float k = std::clamp(3.0f * engine().time().deltaTime, 0.0f, 1.0f);
    ObjectUpdate->setPosition({tool.x + (posFirst.x - tool.x) * k, tool.y + (posFirst.y - tool.y) * k, 0.0f});
}

void ActionBase::SlideOutAndAdvance(bool stopLoop) {
    // Steps may ask for the exit on several frames; a second slide would restart the movement and
    // its callback.
    if (slidOut_) return;
    slidOut_ = true;
    if (stopLoop) Kit::StopLoop();
    engine::Ref<ActionBase> self(this);
    Kit::SlideOut(ObjectUpdate.get(), [self] {
        if (self) self->NextLevel();
    });
}

}  // namespace TobiRK::Minigame::MakeUpASMR
