#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

namespace BosKE {

enum class ButtonTransitionType { None = 0, ColorTint = 1, SpriteSwap = 2 };

// The look of a button in its five states, by tint or by sprite.
struct ButtonStyle {
    std::string styleName;
    ButtonTransitionType transitionType = ButtonTransitionType::None;
    engine::SpriteRef normalSprite, highlightedSprite, pressedSprite, selectedSprite, disabledSprite;
    engine::Color normalColor = engine::Color::white();
    engine::Color highlightedColor = engine::Color::white();
    engine::Color pressedColor = engine::Color::white();
    engine::Color selectedColor = engine::Color::white();
    engine::Color disabledColor = engine::Color::white();
};

// A named catalogue of button looks.
class ButtonStyleData {
public:
    std::vector<ButtonStyle> styles;

    // The first style of that name; an empty style when there is none.
    ButtonStyle GetStyle(const std::string& name) const;
    // The names of all styles in order, without empty names.
    std::vector<std::string> GetStyleNames() const;
};

}  // namespace BosKE
