#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {
class Button;
class Image;
class Outline;
}  // namespace engine

namespace Pelican::Shop {

class ColorPalette;

// One swatch of the colour palette: tints the selected slot of the clothes sub-shop.
class ColorButton : public engine::Component {
public:
    ColorPalette* control = nullptr;
    engine::Button* button = nullptr;
    engine::Image* image = nullptr;
    engine::Outline* outline = nullptr;
    engine::Color color = engine::Color::white();

    void Start() override;
    void Setup();
    void ShowOutline(bool isShow);
    void OnClickButton();
};

}  // namespace Pelican::Shop
