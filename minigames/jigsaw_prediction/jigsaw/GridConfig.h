#pragma once

#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

namespace engine {
class Texture2D;
}

namespace Minigame::Tessarine {

// One jigsaw level: the grid, the picture and the deal. Slice k of the picture is the card of true
// index k; entry k of the deal is the slot where that card starts.
struct GridConfig {
    bool hardLevel = false;
    int cols = 3;
    int rows = 3;
    engine::Vector2 cellSize{260, 260};  // reference size of the whole board; its aspect is kept
    engine::Vector2 cellSpacing{10, 10};
    engine::Vector2 origin{-225, 400};
    std::vector<engine::SpriteRef> sprites;
    engine::SpriteRef spritePieceComplete;
    std::vector<int> indexPieceInit;
    std::shared_ptr<engine::Texture2D> sourceTexture;
    // Without a texture the level's picture is painted from this seed when the level starts.
    int pictureSeed = 0;

    // Cuts the picture into cols x rows tiles (whole pixels; the remainder at the right and top edges
    // belongs to no tile), row 0 at the top, and the whole picture. Nothing without a texture.
    void Slice();
};

}  // namespace Minigame::Tessarine
