#pragma once

#include "engine/physics2d/Collider2D.h"

namespace engine {

enum class CapsuleDirection2D { Vertical = 0, Horizontal = 1 };

// A stadium shape filling the size box: a rectangle with half circles on the two ends along the direction.
// When the size is not longer along the direction than across it, the capsule is the circle that fits.
class CapsuleCollider2D : public Collider2D {
public:
    Vector2 size() const { return size_; }
    void setSize(Vector2 s);
    CapsuleDirection2D direction() const { return direction_; }
    void setDirection(CapsuleDirection2D d);

protected:
    void BuildShapes(std::vector<ShapePart>& out, Vector2 scale) const override;

private:
    Vector2 size_{0.5f, 1.0f};
    CapsuleDirection2D direction_ = CapsuleDirection2D::Vertical;
};

}  // namespace engine
