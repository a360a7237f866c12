#pragma once

#include "minigames/makeup/makeup/ActionBase.h"

namespace engine {
class ScratchCardManager;
class SceneObject;
}  // namespace engine

namespace TobiRK::Minigame::MakeUpASMR {

class CheckPoints;

enum class TypeCut { HAIR = 0, SHAVE = 1 };

// Scissors (HAIR) or a razor (SHAVE) over one scratch-off mask until every spot of its checker is
// touched; cut hair flies while the blade works.
class ActionCutHair : public ActionBase {
public:
    engine::Ref<engine::ScratchCardManager> ScratchCardManager;
    engine::Ref<CheckPoints> checkPoints;
    TypeCut typeCut = TypeCut::HAIR;
    engine::Ref<engine::SceneObject> fxCutHair;  // shown while cutting

    void Enter() override;
    void UpdateInGame() override;
    void Check() override;
    void EndAction() override;
    void End();

private:
    void Working(bool on);
    bool ending_ = false;
};

// The scissors' animation event: the intro is over and the cutting starts.
class ScissorHair : public engine::Component {
public:
    engine::Ref<ActionBase> actionCutHair;
    void StartAnim();
};

}  // namespace TobiRK::Minigame::MakeUpASMR
