/*
 * Puts a sprite on the icon's image and resizes the image to match; without an image it does
 * nothing.
 */
#include "core/utilities/menu/IconMainMenu.h"

#include "engine/ui/Image.h"

void IconMainMenu::Setup(engine::SpriteRef sprite) {
    if (!icon) return;
    icon->setSprite(std::move(sprite));
    icon->SetNativeSize();
}
