#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Pelican::Shop {

class ColorButton;

// The hair colour swatches of the clothes sub-shop.
class ColorPalette : public engine::Component {
public:
    std::vector<ColorButton*> colorButtons;
    engine::Color currentColor = engine::Color::white();

    void Start() override;
    void SelectColor(const ColorButton& button);
    void SelectColor(int index);
};

}  // namespace Pelican::Shop
