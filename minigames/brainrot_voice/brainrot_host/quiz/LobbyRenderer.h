#pragma once

#include <vector>

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "minigames/brainrot_voice/brainrot_host/BrainRotData.h"

namespace engine {
class SpriteRenderer;
}

namespace Minigame::ValdekJO {

// The lobby picture cycler for sprite renderers: every slot shows a random character of the tiered table,
// each slot drawn on its own, changed every two seconds while the object is active.
class LobbyRenderer : public engine::Component {
public:
    std::vector<engine::Ref<engine::SpriteRenderer>> imageSlots;
    float interval = 2.0f;
    BrainRotCharacterData brainRotCharacterData;

    void OnEnable() override;

private:
    engine::Routine Cycle();
};

}  // namespace Minigame::ValdekJO
