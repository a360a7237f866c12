#pragma once

#include <string>

#include "minigames/makeup/makeup/ActionBase.h"
#include "minigames/makeup/makeup/MakeUpTypes.h"

namespace engine {
class ScratchCardManager;
}

namespace TobiRK::Minigame::MakeUpASMR {

class CheckPoints;

// Scrubbing a dirt layer off under a scratch-off mask until every spot of its checker is touched; may
// first offer its tool as one option (free or for a video) that Next skips.
class ActionClean : public ActionBase {
public:
    ActionPhase currentPhase = ActionPhase::Normal;
    engine::Ref<engine::ScratchCardManager> ScratchCardManager;
    engine::Ref<CheckPoints> checkPoints;
    TypeActionClean typeActionClean = TypeActionClean::LOP_BAN;
    float numScale = 1.0f;
    bool isVideo = false;
    std::string spriteUIs;
    bool isDoneAction = false;

    void Enter() override;
    void UpdateInGame() override;
    void Check() override;
    void EndAction() override;
    void EnterUIChoose() override;
    void EnterFinal() override;
    virtual void SetUpUIChoose();
    virtual void End();
    void OnClickBtnNext();

protected:
    // The option taken in the choice panel (after its video): the step starts and its slot is saved.
    void TakeChosenOption();
    // The panel with option 0 and Next; Next keeps the earlier steps' handlers or loses them.
    void OfferOption(bool replaceNextActions);
    // The finished look of the step: for a scrub, the mask holder hidden.
    virtual void HideDirt();
    // The loop while the tool works.
    virtual void PlayWorkLoop();
    bool ending_ = false;
};

// The animation events of the cleaning tool: its intro is over; a drop falls.
class CheckAnimClean : public engine::Component {
public:
    engine::Ref<ActionBase> actionClean;
    void AnimEnd();
    void NhoGiot();
    // A drop's sound and its 35 ms buzz.
    static void Drip();
};

}  // namespace TobiRK::Minigame::MakeUpASMR
