#pragma once

#include <string>
#include <vector>

#include "minigames/makeup/makeup/ActionBase.h"
#include "minigames/makeup/makeup/MakeUpTypes.h"

namespace engine {
class ScratchCardManager;
}

namespace TobiRK::Minigame::MakeUpASMR {

class CheckPoints;

// The colour step: up to three colours, each free or for a video; the player paints one, may paint another
// over or instead of it, and Next keeps the colour painted last.
class ActionMakeUp : public ActionBase {
public:
    static constexpr const char* kDonePlacement = "it_act_done_{0}";

    TypeActionMakeUp typeActionMakeUp = TypeActionMakeUp::LIPSTICK;
    ActionPhase currentPhase = ActionPhase::UIChoose;
    std::vector<engine::Ref<engine::ScratchCardManager>> ScratchCardManager;
    engine::Ref<CheckPoints> checkPoints;
    bool isReplaceChoose = false;
    // The tool's look per option (sprite names).
    std::vector<std::string> nameSkinSpine;
    std::vector<float> numScale;
    std::vector<bool> isVideo;
    std::vector<std::string> spriteUIs;
    bool isTouchBtn = false;
    bool isDoneAction = false;

    void Enter() override;
    void UpdateInGame() override;
    void Check() override;
    void EndAction() override;
    void ExecuteUIChoose();
    void SetUpUIChoose();
    void End();
    void OnClickBtnNext();

private:
    engine::ScratchCardManager* Picked() const;
    void PlayLoop();
    bool ending_ = false;
};

// The brush's animation event: its intro is over.
class CheckAnimMakeUp : public engine::Component {
public:
    engine::Ref<ActionBase> actionMakeUp;
    void AnimEnd() {
        if (actionMakeUp) actionMakeUp->StartTouchMove();
    }
};

}  // namespace TobiRK::Minigame::MakeUpASMR
