#pragma once

#include "engine/physics2d/Collider2D.h"

namespace engine {

// A rectangle centred on the offset, optionally with rounded corners of edgeRadius.
class BoxCollider2D : public Collider2D {
public:
    Vector2 size() const { return size_; }
    void setSize(Vector2 s);
    float edgeRadius() const { return edgeRadius_; }
    void setEdgeRadius(float r);

protected:
    void BuildShapes(std::vector<ShapePart>& out, Vector2 scale) const override;

private:
    Vector2 size_{1, 1};
    float edgeRadius_ = 0;
};

}  // namespace engine
