#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class SpriteRenderer;
}

namespace Quillo::Minigame::StickBridge {

// One tile of a fallen bridge: it sounds its note once when the chicken walks over it.
class SBridge_Note : public engine::Component {
public:
    engine::Ref<engine::SpriteRenderer> visualNote;  // tiled; its object is the tile's visual child
    float popDistance = 0.45f;
    int soundIndex = -1;  // -1 for the last, partial tile
    float width = 0.53f;

    bool IsAbleToPop() const { return isAbleToPop_; }
    void SetupNote(const std::string& visual, bool ableToPop, int index);
    void SetYTileSize(float height);
    float Height() const { return height_; }
    // Sounds the note (descending direction) and bobs the tile.
    void Pop();

private:
    bool isAbleToPop_ = false;
    float height_ = 0.0f;
};

}  // namespace Quillo::Minigame::StickBridge
