#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Button;
class SceneObject;
}  // namespace engine

namespace Minigame::MergeBrainrot {

// The brainrot merge game's own in-game panel: an information panel and a shop button.
class UIInGameBrainrot : public engine::Component {
public:
    engine::Ref<engine::Button> btnInfo;
    engine::Ref<engine::Button> btnClosePanel;
    engine::Ref<engine::Button> shopButton2;
    engine::Ref<engine::SceneObject> panel;

    void Start() override;

private:
    bool bound_ = false;
};

}  // namespace Minigame::MergeBrainrot
