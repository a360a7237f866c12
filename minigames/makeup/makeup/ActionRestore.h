#pragma once

#include <vector>

#include "minigames/makeup/makeup/ActionClean.h"

namespace TobiRK::Minigame::MakeUpASMR {

// Repainting one worn layer (brows, lips, lashes, shadow, highlight) with a brush that erases the mask
// over it; offered, skipped and resumed as a scrub is. The whole layer shows at the end.
class ActionRestore : public ActionClean {
public:
    TypeReStore typeRestore = TypeReStore::LIP;

    void Enter() override;
    void UpdateInGame() override;
    void End() override;
    // The choice panel with the one option; Next's earlier actions are replaced by this step's.
    void ExecuteUIChoose();
    void SetUpUIChoose() override;
    // Without an earlier option in the level the choice is offered, with one the step is passed at once.
    void ExecuteFinal();
    // The mask follows the working point.
    virtual void ExecuteNormalEnter();

protected:
    void HideDirt() override;
    void PlayWorkLoop() override;
};

// Repainting several layers at once: every mask follows the working point and is updated each working
// frame; on resume every layer shows, whatever the option.
class ActionMultiRestore : public ActionRestore {
public:
    std::vector<engine::Ref<engine::ScratchCardManager>> scratchCardManagers;

    void Enter() override;
    void UpdateInGame() override;
    void EndAction() override;
    void End() override;
    void ExecuteNormalEnter() override;
    bool CheckIsScratched() const;
    void ClearAllCards();
};

// The restore brush's animation event: its intro is over.
class AnimCheckRestore : public engine::Component {
public:
    engine::Ref<ActionBase> actionRestore;
    void AnimEnd();
};

// The loop of a repainting brush by the layer it paints.
const char* RestoreLoop(TypeReStore type);

}  // namespace TobiRK::Minigame::MakeUpASMR
