#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class Button;
class SceneObject;
}  // namespace engine

namespace BoardArcade {

// A popup of a minigame's own scene: while it is shown the game takes no input. A game says how its input
// is blocked.
class ScenePopup : public engine::Component {
public:
    virtual void Show();
    virtual void Hide();

protected:
    virtual void BlockInput(bool blocked) = 0;
    // The button runs `action`, then this popup hides.
    void RunThenHide(engine::Button* button, std::function<void()> action);
};

// Runs an operation of a game's scene manager (one reached by its static `instance`), when there is one.
template <typename Manager, void (Manager::*Action)()>
void RunOnManager() {
    if (Manager* m = Manager::instance.get()) (m->*Action)();
}

// Tells a game's scene manager whether its input is blocked.
template <typename Manager>
void BlockManagerInput(bool blocked) {
    if (Manager* m = Manager::instance.get()) m->blockInput = blocked;
}

// One button of a popup: its object's name and its word.
struct PopupButton {
    std::string name;
    std::string label;
};

// A hidden popup of a minigame's scene: a shade over the screen, a panel with the title and the buttons, top
// to bottom. The buttons come back in their order.
struct ScenePopupParts {
    engine::SceneObject* root = nullptr;
    std::vector<engine::Button*> buttons;
};
ScenePopupParts BuildScenePopup(engine::SceneObject* canvas, const std::string& name,
                                const std::string& title, const std::vector<PopupButton>& buttons);

}  // namespace BoardArcade
