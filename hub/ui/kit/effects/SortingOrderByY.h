#pragma once

namespace engine {
class Transform;
}

// The draw order of a 2D sprite by its height: offset + trunc(x) - trunc(100 y), so lower objects come in
// front. A coordinate whose trunc is out of the int range, infinite or NaN counts as the smallest int, and
// the sum is held inside the int range.
int SortingOrderByY(float x, float y, int offset);
int SortingOrderByY(const engine::Transform& transform, int offset);
