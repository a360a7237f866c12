#pragma once

#include <array>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class SceneObject;

// What a cut made.
struct SpriteCut {
    bool cut = false;
    // The piece on the left of the line from a to b first, then the one on its right.
    std::array<SceneObject*, 2> pieces{nullptr, nullptr};
    std::array<float, 2> areas{0, 0};   // local units
    std::array<float, 2> masses{0, 0};  // kg
};

// Cuts sprites in two along a line. The outline is the object's polygon collider path (else its sprite's
// rectangle, or a polygon piece's polygon); each piece becomes a new object beside the original with the
// same transform, drawn from the original sprite inside its part of the outline, with a polygon collider
// and a dynamic body whose mass is its share of the whole by area (the whole is the original body's mass,
// else totalMass). The original object is destroyed. A line that leaves either side empty cuts nothing.
class SpriteCutter {
public:
    static SpriteCut Cut(SceneObject* target, Vector2 worldA, Vector2 worldB, float totalMass = 1.0f);

    // The outline of a sprite object in its local space (empty when it has none).
    static std::vector<Vector2> Outline(const SceneObject* target);
    // The parts of a polygon on the left and the right of the line through a and b.
    static std::array<std::vector<Vector2>, 2> Split(const std::vector<Vector2>& polygon, Vector2 a,
                                                     Vector2 b);
    static float Area(const std::vector<Vector2>& polygon);
    // Makes a piece object like the source (a sprite object or a piece) showing the polygon.
    static SceneObject* MakePiece(SceneObject* source, const std::vector<Vector2>& polygon, float mass,
                                  const char* suffix);
};

}  // namespace engine
