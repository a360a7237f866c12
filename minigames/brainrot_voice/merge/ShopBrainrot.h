#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Button;
class SceneObject;
class Text;
}  // namespace engine

namespace Minigame::MergeBrainrot {

// The brainrot merge shop panel with its star balance; closing it applies a pending theme.
class ShopBrainrot : public engine::Component {
public:
    engine::Ref<engine::SceneObject> panel;
    engine::Ref<engine::Button> closeButton;
    engine::Ref<engine::Text> txtStar;

    void Show();
    void Hide();
    void CheckStar();

    void Start() override;

private:
    bool bound_ = false;
};

}  // namespace Minigame::MergeBrainrot
