#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

enum class PrimitiveType { Sphere, Capsule, Cylinder, Cube, Plane, Quad };

// Triangles over shared vertices, in the object's local space. Triangles run clockwise seen from their
// front.
class Mesh {
public:
    std::string name;
    std::vector<Vector3> vertices;
    std::vector<Vector2> uv;
    std::vector<int> triangles;  // three vertex indices each

    int triangleCount() const { return static_cast<int>(triangles.size() / 3); }
    Bounds bounds() const;

    // The engine's primitive shapes, shared: a unit cube, a sphere of diameter 1, a capsule and a
    // cylinder 2 high and 1 across (upright), a 10 x 10 plane facing up (10 x 10 cells), a unit quad
    // facing -z.
    static std::shared_ptr<const Mesh> Primitive(PrimitiveType type);
};

using MeshRef = std::shared_ptr<const Mesh>;

}  // namespace engine
