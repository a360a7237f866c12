#pragma once

#include "engine/physics2d/Collider2D.h"

namespace engine {

// A circle around the offset. Under non-uniform scale the larger axis scales the radius.
class CircleCollider2D : public Collider2D {
public:
    float radius() const { return radius_; }
    void setRadius(float r);

protected:
    void BuildShapes(std::vector<ShapePart>& out, Vector2 scale) const override;

private:
    float radius_ = 0.5f;
};

}  // namespace engine
