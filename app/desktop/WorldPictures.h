#pragma once

#include "app/desktop/PictureTable.h"
#include "engine/core/Math.h"

namespace engine {
class Camera;
struct DrawItem;
}  // namespace engine

namespace desktop {

// The picture a world sprite of a camera's draw list is drawn with. Sprites with pixels of their own keep
// them; a sprite the size of a playfield keeps its shape.
class WorldPictures {
public:
    struct Picture {
        PictureTable::Choice choice;
        // The renderer's own colour (a sprite's colour is only its placeholder tint).
        engine::Color tint = engine::Color::white();
        explicit operator bool() const { return static_cast<bool>(choice); }
    };

    static Picture Of(const engine::DrawItem& item, const engine::Camera* camera);
};

}  // namespace desktop
