#pragma once

#include <vector>

#include "minigames/makeup/common/TransformRef.h"
#include "minigames/makeup/makeup/ActionBase.h"

namespace engine {
class Animator;
class SceneObject;
class TweenAnimation;
}  // namespace engine

namespace TobiRK::Minigame::MakeUpASMR {

// The wax strips of a waxing step: a strip is pulled when the pointer comes within reach of its spot.
class CheckWax : public engine::Component {
public:
    std::vector<engine::Ref<engine::Animator>> CreateBots;  // the strips' animators
    // The strips' pull, played with the animator's "isStart" (placeholder strips have no animation).
    std::vector<engine::Ref<engine::TweenAnimation>> pullTweens;
    std::vector<TransformRef> objChecks;  // the strips' spots
    std::vector<bool> isCheckDone;
    int intCheck = 0;
    float distanceCheck = 0.5f;
    bool isFullDone = false;

    void Awake() override;
    void CheckFullPoints(float x, float y);
    void CheckFullDone();
    void EndAction();
};

// Waxing: the strips are pulled where the pointer itself is (no tool follows it).
class ActionWax : public ActionBase {
public:
    engine::Ref<CheckWax> checkWax;
    engine::Ref<engine::SceneObject> Tut;
    std::vector<engine::Ref<engine::SceneObject>> ObjObjectOff;
    engine::Ref<engine::SceneObject> NewWax;

    void Enter() override;
    void UpdateInGame() override;
    void Check() override;
    void EndAction() override;
    void End();

private:
    bool ending_ = false;
};

}  // namespace TobiRK::Minigame::MakeUpASMR
