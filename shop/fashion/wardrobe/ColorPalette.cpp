/*
 * Gathers the swatches below it, inactive ones included, links each back to itself and holds the
 * chosen colour.
 */
#include "shop/fashion/wardrobe/ColorPalette.h"

#include "engine/scene/SceneObject.h"
#include "shop/fashion/wardrobe/ColorButton.h"

namespace Pelican::Shop {

void ColorPalette::Start() {
    colorButtons = gameObject()->GetComponentsInChildren<ColorButton>(true);
    for (ColorButton* swatch : colorButtons) swatch->control = this;
}

void ColorPalette::SelectColor(const ColorButton& button) {
    currentColor = button.color;
}

void ColorPalette::SelectColor(int index) {
    // An index outside the list, or an empty list before Start, leaves currentColor unchanged.
    if (index >= 0 && index < static_cast<int>(colorButtons.size()))
        currentColor = colorButtons[index]->color;
}

}  // namespace Pelican::Shop
