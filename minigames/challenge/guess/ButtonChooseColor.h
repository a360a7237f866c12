#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace Challenge::Guess {

class UIGameplayGuessColor;

// One button of a board: its image takes the pair's colour or picture, its click the board's step.
class ButtonChooseColor : public engine::Component {
public:
    engine::Ref<engine::Button> btnChooses;
    engine::Ref<engine::Image> imgChooses;
    engine::Ref<UIGameplayGuessColor> GuessColor;  // the board it belongs to
};

}  // namespace Challenge::Guess
