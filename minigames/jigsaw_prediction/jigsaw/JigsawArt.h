#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

namespace engine {
class Texture2D;
}

namespace Minigame::Tessarine {

// The jigsaw's painted art: the level pictures, the 15 outlines and 15 masks of a card (one per set of
// connected sides, in border-table order), the inner-corner notch and the card backs.
class JigsawArt {
public:
    static constexpr int kPictureSize = 240;  // divisible by every grid size from 3 to 6
    static constexpr int kCardPixels = 64;

    // The picture of a level, painted from its seed (the same seed paints the same picture).
    static std::shared_ptr<engine::Texture2D> PaintPicture(int seed);
    // The main colour of a picture, for its small menu card.
    static engine::Color KeyColor(int seed);
    // Open sides (1 up, 2 right, 4 down, 8 left) of each of the 15 border sprites.
    static constexpr std::array<int, 15> kOpenSides{0, 1, 2, 4, 8, 3, 6, 12, 9, 5, 10, 7, 14, 13, 11};
    static const std::vector<engine::SpriteRef>& BorderSprites();
    static const std::vector<engine::SpriteRef>& MaskSprites();
    static const engine::SpriteRef& NotchSprite();
    static const engine::SpriteRef& CardBack(bool hard);
};

}  // namespace Minigame::Tessarine
