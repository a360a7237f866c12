#pragma once

#include "engine/physics3d/Collider3D.h"

namespace engine {

// A capsule around the centre along a local axis (0 = x, 1 = y, 2 = z). The height is end to end, caps
// included; the scale along the axis scales it, the larger of the other two axes scales the radius.
class CapsuleCollider : public Collider3D {
public:
    float radius() const { return radius_; }
    void setRadius(float r);
    float height() const { return height_; }
    void setHeight(float h);
    int direction() const { return direction_; }
    void setDirection(int axis);

protected:
    void BuildShape(physics3d::Collider& out, Vector3 scale) const override;

private:
    float radius_ = 0.5f;
    float height_ = 2.0f;
    int direction_ = 1;
};

}  // namespace engine
