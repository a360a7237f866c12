#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class SceneObject;
}

namespace Challenge::Guess {

class ButtonChooseColor;
class GuessColorManager;

// A board of equal buttons but one. The manager sets it up; each right tap replaces the whole board.
class UIGameplayGuessColor : public engine::Component {
public:
    std::vector<engine::Ref<ButtonChooseColor>> btnChooseColor;
    // The tap effect of a right tap, made under the manager's canvas at the button.
    std::function<void(engine::SceneObject* parent, engine::SceneObject* at)> psExplo;
    engine::Ref<GuessColorManager> guessColorManager;
    int numButtonRandom = 0;  // the odd button
};

}  // namespace Challenge::Guess
