#pragma once

#include <vector>

#include "minigames/makeup/common/CheckPoints.h"
#include "minigames/makeup/common/TransformRef.h"
#include "minigames/makeup/makeup/ActionClean.h"

namespace engine {
class BoxCollider2D;
class Camera;
class SceneObject;
}  // namespace engine

namespace TobiRK::Minigame::MakeUpASMR {

class ActionMoveEye;

// The old eyes, one per spot: a new eye dragged within reach of a spot takes its place (the old eye and
// the dragged eye hide), and the checker is full once every spot has its new eye.
class CheckMoveEye : public CheckPoints {
public:
    engine::Ref<ActionMoveEye> actionMoveEye;
    std::vector<engine::Ref<engine::SceneObject>> eyeOlds;

    // Every old eye hidden (the finished look).
    void EndAction();

protected:
    void OnReached(size_t spot) override;
};

// The eye swap: the player picks one of the new eyes on the tray and drops it on an old eye, until every
// old eye is replaced; offered and resumed as a scrub is.
class ActionMoveEye : public ActionClean {
public:
    std::vector<engine::Ref<engine::BoxCollider2D>> eyesFake;  // the new eyes the player can pick up
    engine::Ref<CheckMoveEye> checkMoveEye;
    bool isFinished = false;
    engine::Camera* _mainCamera = nullptr;

    void Awake() override;
    void StartTouchMove() override;
    void UpdateInGame() override;
    void Check() override;
    void EnterUIChoose() override;
    void SetUpUIChoose() override;
    void End() override;

protected:
    void HideDirt() override;

private:
    // The first new eye under the world point, made the tool; false when the press hits none.
    bool PickEye(engine::Vector2 p);
    engine::Camera* Camera();
};

}  // namespace TobiRK::Minigame::MakeUpASMR
