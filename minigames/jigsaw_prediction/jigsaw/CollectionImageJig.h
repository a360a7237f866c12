#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

namespace Minigame::Tessarine {

// The chapters of the picture menu: the small picture of every level (level L at entry L - 1, 25 per
// chapter), one full picture and one name per chapter, and the reference size of a menu card.
struct CollectionImageJig {
    std::vector<engine::SpriteRef> sprites;
    std::vector<engine::SpriteRef> backgroundSprite;
    std::vector<std::string> nameBackground;
    engine::Vector2 pieceMenuSize{160, 200};
};

}  // namespace Minigame::Tessarine
