#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

// Draws the part of a sprite inside a polygon (local space, in the sprite's own units): the pieces of a
// cut or broken sprite. The sprite's picture (or placeholder colour) keeps its place, so pieces laid
// together show the whole sprite.
class PolygonSpriteRenderer : public Renderer {
public:
    SpriteRef sprite;
    Color color = Color::white();

    void SetPolygon(std::vector<Vector2> polygon);
    const std::vector<Vector2>& polygon() const { return polygon_; }
    // Area of the polygon in local units.
    float Area() const;

    Bounds bounds() const override;
    bool HasContent() const override { return sprite && triangles_.size() >= 3; }
    void CollectDrawItems(std::vector<DrawItem>& out) const override;

private:
    std::vector<Vector2> polygon_;
    std::vector<Vector2> triangles_;  // three points each
};

}  // namespace engine
