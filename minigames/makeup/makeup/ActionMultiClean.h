#pragma once

#include <vector>

#include "minigames/makeup/makeup/ActionClean.h"

namespace engine {
class ParticleSystem;
}

namespace TobiRK::Minigame::MakeUpASMR {

// Scrubbing several dirt layers at once: every mask follows the working point and is updated each working
// frame, with an optional particle effect while scrubbing.
class ActionMultiClean : public ActionClean {
public:
    std::vector<engine::Ref<engine::ScratchCardManager>> scratchCardManagers;
    bool isHaveFx = false;
    engine::Ref<engine::ParticleSystem> fxCutHair;
    bool isPlayFx = false;

    void Enter() override;
    void UpdateInGame() override;
    void EndAction() override;

private:
    void HideAll();
    void SetFx(bool on);
    bool AnyScratched() const;
};

// The animation events of the multi-layer cleaning tool: its intro is over; a drop falls.
class CheckAnimMultiClean : public engine::Component {
public:
    engine::Ref<ActionMultiClean> actionMultiClean;
    void AnimEnd();
    void NhoGiot();
};

}  // namespace TobiRK::Minigame::MakeUpASMR
