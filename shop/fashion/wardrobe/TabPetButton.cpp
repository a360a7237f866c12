/*
 * Turns a click on a pet-kind tab into a content change in the shop, a click sound and an
 * interstitial request. The click leaves the tab's own picture alone: that changes in Show, which
 * sets the state and then has UpdateState pick the sprite.
 */
#include "shop/fashion/wardrobe/TabPetButton.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "services/ads/PelicanAdManager.h"
#include "shop/fashion/wardrobe/ShopPet.h"
#include "shop/fashion/wardrobe/WardrobeHelpers.h"

namespace Pelican::Shop {

void TabPetButton::Start() {
    // The click counts only while the tab is enabled.
    if (button)
        button->onClick.AddListener([this] {
            if (isActiveAndEnabled()) ChangeState();
        });
}

void TabPetButton::Show(bool isShow) {
    TabPet::Show(isShow);
    _currentState = isShow ? State::ON : State::OFF;
    UpdateState();
}

void TabPetButton::UpdateState() {
    if (!_image) _image = GetComponent<engine::Image>();
    // On is picture 1 here, the reverse of TabFurnitureToggle; a missing or empty sprite leaves
    // the old picture up.
    size_t index = _currentState == State::ON ? 1 : 0;
    if (_image && index < sprites.size() && sprites[index]) _image->setSprite(sprites[index]);
}

void TabPetButton::ChangeState() {
    if (ShopPet* shop = WardrobeHelpers::Pets()) shop->ChangeContent(typeSkinPet);
    WardrobeHelpers::PlayClick();
    PelicanAdManager::ShowInterFashion("inter_change_type_animal");
}

void TabPetButton::Setup() {
    if (!button) button = GetComponent<engine::Button>();
    if (!_image) _image = GetComponent<engine::Image>();
    if (_image && !sprites.empty() && sprites[0]) _image->setSprite(sprites[0]);
}

}  // namespace Pelican::Shop
