#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace engine {
class Button;
class SceneObject;
class Text;
}  // namespace engine

namespace Quillo::Minigame::ToiletPicking {

// The puzzle's in-game bar: the back button, the level label, the countdown and the booster buttons.
class UiIngame : public engine::Component {
public:
    engine::Ref<engine::Button> btnBack;
    engine::Ref<engine::SceneObject> boosterHolder, timerHolder;
    engine::Ref<engine::Text> txtTimer, txtLevel;

    void ToggleBooster(bool isOn);
    void ToggleTimer(bool isOn);
    // Writes the seconds left as "mm:ss".
    void DisplayTimer(float seconds);
    void DisplayLevel(const std::string& text);
};

}  // namespace Quillo::Minigame::ToiletPicking
