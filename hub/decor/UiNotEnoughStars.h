#pragma once

#include "core/ui/UICanvas.h"
#include "engine/scene/Object.h"

namespace engine {
class Button;
}

namespace Quillo::Minigame::LobbyDecoration {

// The popup shown when a decoration object costs more stars than the player has.
class UiNotEnoughStars : public UICanvas {
public:
    engine::Ref<engine::Button> btnPlay;
    engine::Ref<engine::Button> btnNoThanks;

    void Start() override;

private:
    bool started_ = false;
};

}  // namespace Quillo::Minigame::LobbyDecoration
