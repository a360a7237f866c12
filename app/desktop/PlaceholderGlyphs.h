#pragma once

#include <array>
#include <string>

#include "engine/core/Math.h"

namespace desktop {

class FrameRenderer;

// Placeholder art that a player can tell apart: a sprite without art is drawn as a small glyph chosen from
// its name (close, star, heart, lock, video, coin, gear, home, arrow, plus; a circle for avatars, pieces
// and balls; a ring for an avatar's frame), and a button's own image as a rounded rectangle.
class PlaceholderGlyphs {
public:
    enum class Glyph {
        None,
        Circle,
        Close,
        Star,
        Heart,
        Lock,
        Video,
        Coin,
        Gear,
        Home,
        ArrowLeft,
        ArrowRight,
        ArrowUp,
        ArrowDown,
        Plus,
        Ring
    };

    // The glyph a sprite name asks for (None: a plain rectangle).
    static Glyph ForName(const std::string& name);

    // Draws the glyph into the square centred in the quad (corners bottom-left, top-left, top-right,
    // bottom-right, logical coordinates).
    static void Draw(FrameRenderer& renderer, Glyph glyph, const std::array<engine::Vector2, 4>& corners,
                     engine::Color color);
    // A rectangle with rounded corners filling the quad.
    static void DrawRounded(FrameRenderer& renderer, const std::array<engine::Vector2, 4>& corners,
                            engine::Color color);
};

}  // namespace desktop
