#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

class UIGameWin;
class UILoseNormal;

namespace TobiRK::Minigame::BrainRot::Minigames {

// The shared end screens the brainrot host opens when a gameplay is won or lost.
class UIMinigamesBrainrot : public engine::Component {
public:
    engine::Ref<::UIGameWin> UIGameWin;
    engine::Ref<::UILoseNormal> UIGameLose;
};

}  // namespace TobiRK::Minigame::BrainRot::Minigames
