#pragma once

#include "engine/physics3d/Collider3D.h"

namespace engine {

// A box around the centre, aligned with the object's axes; size is the full edge lengths before scale.
class BoxCollider : public Collider3D {
public:
    Vector3 size() const { return size_; }
    void setSize(Vector3 s);

protected:
    void BuildShape(physics3d::Collider& out, Vector3 scale) const override;

private:
    Vector3 size_{1, 1, 1};
};

}  // namespace engine
