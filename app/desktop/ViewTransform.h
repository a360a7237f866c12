#pragma once

#include "engine/core/Math.h"

namespace desktop {

// Maps the game's logical screen (pixels from the bottom-left, 1080 x 1920 by default) onto a window of
// any size: scaled uniformly to fit and centred, with bars on the two sides that are too long.
class ViewTransform {
public:
    ViewTransform() = default;
    ViewTransform(int logicalWidth, int logicalHeight, int windowWidth, int windowHeight);

    // Window pixel (top-left origin) of a logical point.
    engine::Vector2 ToWindow(engine::Vector2 logical) const;
    // Logical point of a window pixel; points on the bars map outside the logical screen.
    engine::Vector2 ToLogical(engine::Vector2 window) const;
    // Whether a window pixel lies on the game's picture (not on a bar).
    bool Contains(engine::Vector2 window) const;

    float scale() const { return scale_; }
    float offsetX() const { return offsetX_; }
    float offsetY() const { return offsetY_; }
    int logicalWidth() const { return logicalWidth_; }
    int logicalHeight() const { return logicalHeight_; }
    // The game's picture in window pixels: x, y of its top-left corner, width, height.
    engine::Rect viewport() const;

private:
    int logicalWidth_ = 1080;
    int logicalHeight_ = 1920;
    float scale_ = 1.0f;
    float offsetX_ = 0.0f;
    float offsetY_ = 0.0f;
};

}  // namespace desktop
