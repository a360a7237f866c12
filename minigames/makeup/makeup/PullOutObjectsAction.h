#pragma once

#include <vector>

#include "minigames/makeup/common/TransformRef.h"
#include "minigames/makeup/makeup/ActionBase.h"

namespace engine {
class Collider2D;
class SceneObject;
}  // namespace engine

namespace TobiRK::Minigame::MakeUpASMR {

// Objects stuck in the customer dragged out one by one: one let go far enough from where it sat flies off
// to the right, any other springs back; the level advances when the last one has flown.
class PullOutObjectsAction : public ActionBase {
public:
    std::vector<TransformRef> draggableObjects;
    float pullThreshold = 1.5f;
    float moveRightDistance = 5.0f;
    float tweenDuration = 0.4f;
    engine::Ref<engine::SceneObject> objTutFinger;

    std::vector<engine::Vector3> initialPositions;
    std::vector<bool> isCompleted;
    std::vector<engine::Ref<engine::Collider2D>> objectColliders;
    int currentDraggedIndex = -1;
    int completedCount = 0;
    float localDeltaX = 0.0f;
    float localDeltaY = 0.0f;

    void Awake() override;
    void InitializeStorage();
    void Enter() override;
    void UpdateInGame() override;
    void MoveMouse() override;
    int GetClickedObjectIndex(float x, float y) const;
    void HandleObjectRelease(int index);
    void CheckActionCompletion();
    // Stops the objects' tweens (nothing is destroyed).
    void Destroy();

private:
    bool entered_ = false;
};

}  // namespace TobiRK::Minigame::MakeUpASMR
