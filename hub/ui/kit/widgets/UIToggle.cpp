/*
 * Flips a two-state button on each click and shows the matching sprite. A click runs the action,
 * which Start has extended to end in OnButtionClick; that leads through both ChangeState overloads
 * to UpdateUI.
 */
#include "hub/ui/kit/widgets/UIToggle.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace Pelican {

void UIToggle::Start() {
    // An action set before Start is kept and runs first, so it still sees the old state. One
    // assigned after Start replaces this wrapper, and clicks then no longer flip the state.
    auto previous = action;
    action = [this, previous] {
        if (previous) previous();
        OnButtionClick();
    };
    if (engine::Button* b = button.get())
        b->onClick.AddListener([this] {
            if (action) action();
        });
}

void UIToggle::OnButtionClick() {
    ChangeState();
}

void UIToggle::ChangeState() {
    ChangeState(currentState == State::ON ? State::OFF : State::ON);
}

void UIToggle::ChangeState(State state) {
    currentState = state;
    UpdateUI();
}

void UIToggle::UpdateUI() {
    if (_sprites.empty()) return;
    // The enum value is the sprite index: ON is 0, OFF is 1.
    const auto index = static_cast<size_t>(currentState);
    if (engine::Image* image = _image.get(); image && index < _sprites.size())
        image->setSprite(_sprites[index]);
}

void UIToggle::AutoSetup() {
    button = GetComponent<engine::Button>();
    _image = GetComponent<engine::Image>();
    UpdateUI();
}

}  // namespace Pelican
