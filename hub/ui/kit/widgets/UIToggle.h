#pragma once

#include <functional>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace Pelican {

enum class State { ON = 0, OFF = 1 };

// A two-state button: each click flips the state, and the image shows the state's sprite.
class UIToggle : public engine::Component {
public:
    State currentState = State::ON;
    engine::Ref<engine::Image> _image;
    engine::Ref<engine::Button> button;
    std::vector<engine::SpriteRef> _sprites;  // 0 = on look, 1 = off look
    std::function<void()> action;

    void Start() override;
    virtual void ChangeState();
    virtual void ChangeState(State state);
    virtual void UpdateUI();
    virtual void OnButtionClick();
    // Takes the button and the image from the object and shows the state.
    void AutoSetup();
};

}  // namespace Pelican
