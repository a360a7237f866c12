/*
 * Draws a furniture tab and forwards its click to ShopFurniture, whose tab manager then calls Show
 * on the tabs.
 */
#include "shop/fashion/wardrobe/TabFurnitureToggle.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "shop/fashion/wardrobe/ShopFurniture.h"
#include "shop/fashion/wardrobe/WardrobeHelpers.h"

namespace Pelican::Shop {

void TabFurnitureToggle::Start() {
    if (button)
        button->onClick.AddListener([this] {
            // Checked at click time, so a tab disabled after Start ignores presses.
            if (isActiveAndEnabled()) ChangeState();
        });
}

void TabFurnitureToggle::Show(bool isShow) {
    _currentState = isShow ? State::ON : State::OFF;
    UpdateState();
}

void TabFurnitureToggle::UpdateState() {
    if (!_image) _image = GetComponent<engine::Image>();
    // The list holds the on picture first and the off picture second; a short list or empty entry
    // leaves the image unchanged.
    size_t index = _currentState == State::ON ? 0 : 1;
    if (_image && index < sprites.size() && sprites[index]) _image->setSprite(sprites[index]);
}

void TabFurnitureToggle::ChangeState() {
    WardrobeHelpers::PlayClick();
    if (ShopFurniture* shop = WardrobeHelpers::Furniture()) shop->ChangeContent(typeSkin);
}

void TabFurnitureToggle::Setup() {
    if (!button) button = GetComponent<engine::Button>();
    if (!_image) _image = GetComponent<engine::Image>();
    // Index 1 needs at least two entries, hence the size check before the off picture is used.
    if (_image && sprites.size() > 1 && sprites[1]) _image->setSprite(sprites[1]);
}

}  // namespace Pelican::Shop
