/*
 * Draws a clothes tab and passes its clicks on. A click does not change the tab's own state: it
 * asks ShopCharacter for the slot, and the tab is redrawn when Show is called on it.
 */
#include "shop/fashion/wardrobe/TabButton.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "shop/fashion/wardrobe/ShopCharacter.h"
#include "shop/fashion/wardrobe/WardrobeHelpers.h"

namespace Pelican::Shop {

void TabButton::Start() {
    if (button) button->onClick.AddListener([this] { ChangeState(); });
}

void TabButton::Show(bool isShow) {
    _currentState = isShow ? State::ON : State::OFF;
    UpdateState();
}

void TabButton::UpdateState() {
    engine::Log::Info(std::string("UpdateState: ") + (_currentState == State::ON ? "ON" : "OFF"));
    if (!_image) _image = GetComponent<engine::Image>();
    bool on = _currentState == State::ON;
    engine::SpriteRef picture = on ? spriteOn : spriteOff;
    // spriteOn and spriteOff take precedence; the map is consulted only when the one for this
    // state is empty.
    if (!picture) {
        auto it = sprites.find(_currentState);
        if (it != sprites.end()) picture = it->second;
    }
    // The error branch is also reached when there is a picture but no Image component to put it
    // on.
    if (picture && _image)
        _image->setSprite(picture);
    else
        engine::Log::Error(
            "Failed to change TabButtons' sprite: the value has not been assigned to spriteOn or spriteOff");
    if (imageBGBackChoose)
        imageBGBackChoose->color =
            on ? engine::Color{207 / 255.0f, 186 / 255.0f, 245 / 255.0f, 1} : engine::Color{1, 1, 1, 0.01f};
    if (pointStarChoose) pointStarChoose->SetActive(on);
}

void TabButton::ChangeState() {
    // Passing true marks a click, so pressing the open tab reloads nothing, though the click sound
    // still plays.
    if (ShopCharacter* shop = WardrobeHelpers::Clothes()) shop->ChangeContent(typeSkin, true);
    WardrobeHelpers::PlayClick();
}

void TabButton::Setup() {
    if (!button) button = GetComponent<engine::Button>();
    if (!_image) _image = GetComponent<engine::Image>();
    engine::SpriteRef picture = spriteOff;
    if (!picture && sprites.count(State::OFF)) picture = sprites.at(State::OFF);
    if (_image && picture) _image->setSprite(picture);
}

}  // namespace Pelican::Shop
