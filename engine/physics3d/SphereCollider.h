#pragma once

#include "engine/physics3d/Collider3D.h"

namespace engine {

// A sphere around the centre. Under non-uniform scale the largest axis scales the radius.
class SphereCollider : public Collider3D {
public:
    float radius() const { return radius_; }
    void setRadius(float r);

protected:
    void BuildShape(physics3d::Collider& out, Vector3 scale) const override;

private:
    float radius_ = 0.5f;
};

}  // namespace engine
