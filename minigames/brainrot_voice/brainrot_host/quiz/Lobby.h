#pragma once

#include <vector>

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "minigames/brainrot_voice/brainrot_host/BrainRotData.h"

namespace engine {
class Image;
}

namespace Minigame::ValdekJO {

// Keeps a quiz lobby lively: every slot shows a random character, changed every two seconds.
class Lobby : public engine::Component {
public:
    std::vector<engine::Ref<engine::Image>> imageSlots;
    float interval = 2.0f;
    BrainRotData brainRotCharacterData;

    void OnEnable() override;

private:
    engine::Routine Cycle();
};

}  // namespace Minigame::ValdekJO
