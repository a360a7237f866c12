#pragma once

#include "minigames/makeup/common/TransformRef.h"
#include "minigames/makeup/makeup/ActionBase.h"

namespace engine {
class TweenAnimation;
}

namespace TobiRK::Minigame::MakeUpASMR {

class ActionMoveTongue;

// The one spot where the tongs catch the tongue.
class CheckMoveTongue : public engine::Component {
public:
    engine::Ref<ActionMoveTongue> actionMoveTongue;
    TransformRef pointsCheck;
    TransformRef pointsMove;
    bool isCheckDone = false;
    float distanceCheck = 0.5f;

    void CheckObject(float x, float y);
};

// Pulling the tongue out: the tongs dock on it and the tongue slides down with them.
class ActionMoveTongue : public ActionBase {
public:
    engine::Ref<CheckMoveTongue> checkMoveTongue;
    engine::Ref<engine::TweenAnimation> MoveTougeDown;  // the tongue's slide; its end ends the step
    TransformRef pointDown;                             // where the tongue ends

    void UpdateInGame() override;
    void Check() override;
    void EndAction() override;
    void End();
};

}  // namespace TobiRK::Minigame::MakeUpASMR
