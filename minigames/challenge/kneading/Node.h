#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "minigames/challenge/kneading/Shape.h"

namespace Challenge::Kneading {

// A hole of a tray: it takes one shape of its own kind.
class Node : public engine::Component {
public:
    static constexpr float kMatchDistance = 30.0f;

    TypeShape type = TypeShape::One;
    bool IsFill = false;

    engine::Vector3 PosNode() const { return transform()->position(); }
    // A shape of the hole's kind whose centre is within the match distance (taken flat, at z 0).
    bool IsMatch(const Shape& shape) const {
        if (shape.Type != type) return false;
        engine::Vector3 a = shape.transform()->position();
        engine::Vector3 b = PosNode();
        a.z = b.z = 0;
        return (a - b).magnitude() < kMatchDistance;
    }
};

}  // namespace Challenge::Kneading
