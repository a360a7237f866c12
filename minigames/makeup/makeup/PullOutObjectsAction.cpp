/*
 * Runs the step in which stuck objects are dragged out of the customer. Enter resets the progress,
 * then UpdateInGame polls the pointer each frame: a press picks an object, holding moves it, and
 * letting go either springs it back or sends it flying. The rest positions, done flags and
 * colliders are parallel arrays indexed like draggableObjects, and they must be filled before any
 * dragging starts.
 */
#include "minigames/makeup/makeup/PullOutObjectsAction.h"

#include <cmath>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenShortcuts.h"
#include "minigames/makeup/makeup/EyeAnim.h"
#include "minigames/makeup/makeup/LevelController.h"
#include "minigames/makeup/makeup/MakeUpManager.h"

namespace TobiRK::Minigame::MakeUpASMR {

void PullOutObjectsAction::Awake() {
    InitializeStorage();
}

// Takes each object's present position as its rest position, so it has to run while the objects
// are still in place. A null entry keeps a null collider and is never picked.
void PullOutObjectsAction::InitializeStorage() {
    if (draggableObjects.empty()) return;
    size_t n = draggableObjects.size();
    initialPositions.assign(n, {});
    isCompleted.assign(n, false);
    objectColliders.assign(n, nullptr);
    for (size_t i = 0; i < n; ++i) {
        engine::Transform* object = draggableObjects[i].get();
        if (!object) continue;
        initialPositions[i] = object->position();
        objectColliders[i] = object->gameObject()->GetComponent<engine::Collider2D>();
        // A collider is required for picking: GetClickedObjectIndex passes over an object without
        // one, and the step goes on counting it as stuck.
        if (!objectColliders[i])
            engine::Log::Warning(std::string("[Thiếu Component] Object ")
                                     .append(object->gameObject()->name())
                                     .append(" chưa có Collider2D để kéo thả!"));
    }
}

void PullOutObjectsAction::Enter() {
    // The objects may have been set after creation.
    if (isCompleted.size() != draggableObjects.size()) InitializeStorage();
    currentDraggedIndex = -1;
    completedCount = 0;
    isCompleted.assign(draggableObjects.size(), false);
    if (objTutFinger) objTutFinger->SetActive(true);
    entered_ = true;
}

void PullOutObjectsAction::UpdateInGame() {
    if (entered_) MoveMouse();
}

// Takes world coordinates. Where objects overlap, the lowest index wins. Finished ones are
// skipped, so an object in flight cannot be caught again. Returns -1 for a miss.
int PullOutObjectsAction::GetClickedObjectIndex(float x, float y) const {
    for (size_t i = 0; i < draggableObjects.size(); ++i) {
        if (i < isCompleted.size() && isCompleted[i]) continue;
        engine::Collider2D* c = i < objectColliders.size() ? objectColliders[i].get() : nullptr;
        if (c && c->OverlapPoint({x, y})) return static_cast<int>(i);
    }
    return -1;
}

void PullOutObjectsAction::MoveMouse() {
    if (draggableObjects.empty()) return;
    // Fetched from the manager on first need and then kept; until a camera is found, input is
    // ignored.
    if (!mainCamera) {
        MakeUpManager* manager = MakeUpManager::Ins();
        mainCamera = manager ? manager->mainCamera.get() : nullptr;
    }
    if (!mainCamera) return;
    engine::Input& input = engine::Input::Of(engine());
    engine::Vector3 p = mainCamera->ScreenToWorldPoint(input.mousePosition());
    if (input.GetMouseButtonDown(0)) {
        // A press on nothing stores -1, so holding and sliding onto an object does not pick it up.
        currentDraggedIndex = GetClickedObjectIndex(p.x, p.y);
        if (currentDraggedIndex >= 0) {
            isTouch = true;
            engine::Vector3 at = draggableObjects[static_cast<size_t>(currentDraggedIndex)]->position();
            // Keeps the grab point under the pointer. Pressing at x = 2.5 on an object at 2.0
            // stores 0.5, so moving the pointer to 3.0 puts the object at 2.5 instead of jumping
            // to 3.0.
            localDeltaX = p.x - at.x;
            localDeltaY = p.y - at.y;
            if (LevelController* level = Level())
                if (level->eyeAnim)
                    level->eyeAnim->toolFollow = draggableObjects[static_cast<size_t>(currentDraggedIndex)];
        }
    }
    if (currentDraggedIndex < 0) return;
    auto index = static_cast<size_t>(currentDraggedIndex);
    if (input.GetMouseButton(0)) {
        // Depth comes from the rest position, as the pointer only decides x and y.
        if (engine::Transform* object = draggableObjects[index].get())
            object->setPosition({p.x - localDeltaX, p.y - localDeltaY, initialPositions[index].z});
        Check();
        return;
    }
    // Reached on the first frame without the button held; clearing the index below makes the
    // release run once per drag.
    HandleObjectRelease(currentDraggedIndex);
    isTouch = false;
    currentDraggedIndex = -1;
}

void PullOutObjectsAction::HandleObjectRelease(int index) {
    engine::Transform* object = draggableObjects[static_cast<size_t>(index)].get();
    if (!object) return;
    auto i = static_cast<size_t>(index);
    engine::Vector3 at = object->position();
    // Straight distance from the rest position, in any direction. With the default threshold of
    // 1.5, an offset of (1, 1) is about 1.41 and springs back, while (1, 1.2) is about 1.56 and
    // flies off.
    float d = std::hypot(at.x - initialPositions[i].x, at.y - initialPositions[i].y);
    // Earlier tweens on the object are stopped before a new one starts, or two would move it at
    // once.
    engine::Tween::KillTarget(object->gameObject());
    if (d < pullThreshold) {
        engine::Tweens::DOMove(object, initialPositions[i], 0.25f).SetEase(engine::Ease::OutQuad);
        return;
    }
    if (objTutFinger) objTutFinger->SetActive(false);
    // Marked at release and not at landing, which keeps the object from being picked during its
    // flight.
    isCompleted[i] = true;
    completedCount += 1;
    // The flight outlasts this call, so the callback holds references and tests them before use.
    engine::Ref<PullOutObjectsAction> self(this);
    engine::Ref<engine::SceneObject> flying(object->gameObject());
    engine::Tweens::DOMoveX(object, at.x + moveRightDistance, tweenDuration)
        .SetEase(engine::Ease::InQuad)
        .OnComplete([self, flying] {
            if (flying) flying->SetActive(false);
            if (self) self->CheckActionCompletion();
        });
}

void PullOutObjectsAction::CheckActionCompletion() {
    if (completedCount < static_cast<int>(draggableObjects.size())) return;
    NextLevel();
    Destroy();
}

void PullOutObjectsAction::Destroy() {
    for (auto& object : draggableObjects)
        if (object) engine::Tween::KillTarget(object->gameObject());
}

}  // namespace TobiRK::Minigame::MakeUpASMR
