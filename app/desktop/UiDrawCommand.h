#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "app/desktop/PlaceholderGlyphs.h"
#include "engine/core/Math.h"
#include "engine/ui/TextAnchor.h"

namespace engine {
class Graphic;
namespace device {
class CameraTexture;
}
}  // namespace engine

namespace desktop {

// One thing drawn for a canvas, in logical screen pixels (origin bottom-left).
struct UiDrawCommand {
    enum class Kind { Quad, Polygon, Text };

    Kind kind = Kind::Quad;
    const engine::Graphic* source = nullptr;  // valid only while the frame is drawn
    std::string objectName;
    engine::Color color = engine::Color::white();
    // Quads and text: the rectangle's corners bottom-left, top-left, top-right, bottom-right.
    std::array<engine::Vector2, 4> corners{};
    // Polygons (radial fills): a triangle fan, the first point is the centre.
    std::vector<engine::Vector2> fan;
    // Masks above the graphic, as one screen rectangle.
    bool clipped = false;
    engine::Rect clip;
    // Text.
    std::vector<std::string> lines;
    float fontPixels = 0.0f;  // glyph height in logical pixels
    float lineSpacing = 1.0f;
    engine::TextAnchor alignment = engine::TextAnchor::UpperLeft;
    bool bold = false;
    bool italic = false;
    // True when the graphic names a round placeholder ("circle", "dot", ...).
    bool round = false;
    // Images: the placeholder glyph their sprite (or, for an unlabelled image without a sprite, their
    // object) names, and whether they are a button's face (drawn as a rounded rectangle).
    PlaceholderGlyphs::Glyph glyph = PlaceholderGlyphs::Glyph::None;
    bool rounded = false;
    // Images: the picture that stands in for their art (a colour emoji; empty for none), fitted into the
    // rectangle, turned by pictureDegrees and tinted by the image's own colour (a sprite's colour is only its
    // placeholder tint, unless its name says the colour: "Ball_Red"). Drawn instead of the glyph or shape
    // when the front end has the font.
    std::string picture;
    float pictureDegrees = 0.0f;
    engine::Color pictureTint = engine::Color::white();
    // Images of a thing no picture shows: the word drawn on their shape, in black or white (whichever reads
    // on the shape's colour).
    std::string word;
    // Raw images showing a live camera: its image, and the part of it shown (0..1, bottom-left origin).
    std::shared_ptr<const engine::device::CameraTexture> camera;
    engine::Rect uv{0, 0, 1, 1};
    // Text over a picture: what lies behind it is unknown, so it is drawn with a halo of this colour
    // (black or white, whichever reads against the label's own).
    bool halo = false;
    engine::Color haloColor = engine::Color::black();
};

}  // namespace desktop
