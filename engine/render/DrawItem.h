#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Renderer;
class Texture2D;

enum class DrawItemKind { Sprite, Line, Text, Particles, Skeleton, Mesh };

// One thing a front end draws for a camera, in world units. Sprites and skeletons give their four corners
// (bottom-left, bottom-right, top-right, top-left) in `points`; lines and trails give their points; particle
// systems give one point per live particle with `sizes` and `colors` alongside.
struct DrawItem {
    DrawItemKind kind = DrawItemKind::Sprite;
    const Renderer* source = nullptr;  // valid only while the frame is drawn
    std::string objectName;
    Rect rect;  // world bounding rectangle (x, y)
    std::vector<Vector3> points;
    std::vector<float> sizes;
    std::vector<Color> colors;
    Color color = Color::white();
    Color endColor = Color::white();  // lines: colour at the last point
    float startWidth = 0.0f, endWidth = 0.0f;
    bool loop = false;
    int capVertices = 0;      // lines: round end caps when above zero
    bool roundJoins = false;  // lines: round corners between segments
    std::string spriteName;   // sprites; skeletons: the skin name
    std::string textureName;
    // Sprites cut from a pixel texture: the texture and the rectangle of it shown (pixels).
    std::shared_ptr<const Texture2D> texture;
    Rect textureRect;
    // Meshes: texture coordinates per point (0..1, v up), already tiled; back faces left out when culling;
    // lit meshes are shaded by the front end's light.
    std::vector<Vector2> uvs;
    bool cullBackFaces = true;
    bool lit = true;
    bool flipX = false, flipY = false;
    std::string text;  // world text; skeletons: the current animation
    float fontSize = 0.0f;
    int alignment = 0;     // 0 left, 1 centre, 2 right
    int sortingLayer = 0;  // value in drawing order
    int sortingOrder = 0;
    float distance = 0.0f;  // along the camera's forward axis
};

}  // namespace engine
