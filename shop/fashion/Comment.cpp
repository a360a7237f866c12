/*
 * Fills one line of the feed, passing the avatar, name and text to whichever of its widgets are
 * assigned.
 */
#include "shop/fashion/Comment.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Pelican {

void Comment::Init(const engine::SpriteRef& avatarSprite, const std::string& name, const std::string& text) {
    if (avatar) avatar->setSprite(avatarSprite);
    if (txtName) txtName->setText(name);
    if (txtComment) txtComment->setText(text);
}

}  // namespace Pelican
