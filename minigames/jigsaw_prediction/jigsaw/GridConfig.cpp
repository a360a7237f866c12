/*
 * Cuts a level's picture into one sprite per grid cell, in reading order from the top left, plus
 * one sprite of the whole picture.
 */
#include "minigames/jigsaw_prediction/jigsaw/GridConfig.h"

#include <algorithm>
#include <string>

#include "engine/texture/Texture2D.h"

namespace Minigame::Tessarine {

void GridConfig::Slice() {
    if (!sourceTexture) return;
    int w = sourceTexture->width();
    int h = sourceTexture->height();
    spritePieceComplete = engine::Texture2D::CreateSprite(
        sourceTexture, engine::Rect(0, 0, static_cast<float>(w), static_cast<float>(h)), {0.5f, 0.5f},
        static_cast<float>(w), sourceTexture->name());
    // Emptied first, so that slicing again replaces the tiles instead of adding to them.
    sprites.clear();
    int tw = w / std::max(1, cols);
    int th = h / std::max(1, rows);
    for (int row = 0; row < rows; ++row)
        for (int col = 0; col < cols; ++col) {
            // Texture rows count from the bottom, so row 0 takes the highest rectangle: a 240 x
            // 240 picture in a 3 x 3 grid has tiles of 80 pixels, and row 0 starts at y = 160.
            std::string name = sourceTexture->name();
            name.append("_").append(std::to_string(row * cols + col));
            // One tile is one unit wide.
            sprites.push_back(engine::Texture2D::CreateSprite(
                sourceTexture,
                engine::Rect(static_cast<float>(col * tw), static_cast<float>((rows - 1 - row) * th),
                             static_cast<float>(tw), static_cast<float>(th)),
                {0.5f, 0.5f}, static_cast<float>(std::max(1, tw)), name));
        }
}

}  // namespace Minigame::Tessarine
