#pragma once

#include "engine/scene/Component.h"

namespace Minigame::KirPA {

// Plays the core button sound on each click of the button on its object.
class ClickSFX : public engine::Component {
public:
    void Start() override;
};

}  // namespace Minigame::KirPA
