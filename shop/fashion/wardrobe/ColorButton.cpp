/*
 * Passes a swatch's colour to its palette and to the clothes shop when clicked. Setup fills in
 * missing component references and takes the colour from the image, so it has to run before the
 * first click; until then color is white unless set elsewhere.
 */
#include "shop/fashion/wardrobe/ColorButton.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "shop/fashion/wardrobe/ColorPalette.h"
#include "shop/fashion/wardrobe/ShopCharacter.h"
#include "shop/fashion/wardrobe/WardrobeHelpers.h"

namespace Pelican::Shop {

void ColorButton::Start() {
    if (button) button->onClick.AddListener([this] { OnClickButton(); });
}

void ColorButton::Setup() {
    if (!button) button = GetComponent<engine::Button>();
    if (!image) image = GetComponent<engine::Image>();
    if (!outline) outline = GetComponent<engine::Outline>();
    if (image) color = image->color;
}

void ColorButton::ShowOutline(bool isShow) {
    if (outline) outline->setEnabled(isShow);
}

void ColorButton::OnClickButton() {
    // ColorPalette::Start sets control; without it the shop is still recoloured.
    if (control) control->currentColor = color;
    if (ShopCharacter* shop = WardrobeHelpers::Clothes()) shop->ChangeSkinColor(color);
    WardrobeHelpers::PlayClick();
}

}  // namespace Pelican::Shop
