#pragma once

#include <vector>

#include "minigames/makeup/makeup/ActionBase.h"

namespace TobiRK::Minigame::MakeUpASMR {

// Steps run as one: entry, per-frame update and resume go to every member in order; a member advances.
class ActionGroup : public ActionBase {
public:
    std::vector<engine::Ref<ActionBase>> simultaneousActions;
    void Enter() override;
    void UpdateInGame() override;
    void EndAction() override;
};

// A step that advances the level at once.
class ActionNextLevel : public ActionBase {
public:
    void Enter() override { NextLevel(); }
};

}  // namespace TobiRK::Minigame::MakeUpASMR
