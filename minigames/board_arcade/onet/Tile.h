#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class BoxCollider2D;
class SpriteRenderer;
class TextMeshWorld;
}  // namespace engine

namespace Onet {

// One cell's tile. Its kind is its object name: copies of one template match each other. An emptied tile
// stays in its cell as free space for paths and gravity.
class Tile : public engine::Component {
public:
    bool isEmpty = false;
    engine::Ref<engine::SpriteRenderer> tileSpriteRenderer;
    engine::Ref<engine::BoxCollider2D> boxCollider;
    // The word on the picture, so kinds read apart without art.
    engine::Ref<engine::TextMeshWorld> label;
    // The grid cell the tile holds, kept by the board whenever the tile is placed in a cell.
    int cellX = 0;
    int cellY = 0;

    const std::string& Kind() const;
    // Blanks the picture and stops taps from hitting the tile.
    void MakeEmpty();
    // The picture's sprite name, or empty.
    std::string SpriteName() const;

    void Awake() override;
};

}  // namespace Onet
