#pragma once

#include "minigames/makeup/makeup/ActionBase.h"

namespace engine {
class ScratchCardManager;
}

namespace TobiRK::Minigame::MakeUpASMR {

class CheckPoints;

// Wiping a mask layer off with one scratch-off mask until every spot of its checker is touched.
class ActionCleanMask : public ActionBase {
public:
    engine::Ref<engine::ScratchCardManager> ScratchCardManager;
    engine::Ref<CheckPoints> checkPoints;

    void StartTouchMove() override;
    void UpdateInGame() override;
    void Check() override;
    void EndAction() override;
    void End();

private:
    bool ending_ = false;
};

}  // namespace TobiRK::Minigame::MakeUpASMR
