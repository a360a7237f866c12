/*
 * Builds a capsule from a box and two end circles, or from a single circle when there is no
 * straight part.
 */
#include "engine/physics2d/CapsuleCollider2D.h"

#include <algorithm>
#include <cmath>

namespace engine {

void CapsuleCollider2D::setSize(Vector2 s) {
    size_ = {std::fabs(s.x), std::fabs(s.y)};
    ShapeChanged();
}

void CapsuleCollider2D::setDirection(CapsuleDirection2D d) {
    direction_ = d;
    ShapeChanged();
}

void CapsuleCollider2D::BuildShapes(std::vector<ShapePart>& out, Vector2 scale) const {
    Vector2 s{size_.x * std::fabs(scale.x), size_.y * std::fabs(scale.y)};
    Vector2 c = Vector2::Scale(offset(), scale);
    bool vertical = direction_ == CapsuleDirection2D::Vertical;
    float along = vertical ? s.y : s.x;
    float across = vertical ? s.x : s.y;
    float r = across * 0.5f;
    // The default 0.5 by 1 vertical capsule has r 0.25 and half 0.25. Under scale (3, 1) it
    // measures 1.5 by 1, so r is 0.75 and half is clamped to 0.
    float half = std::max(0.0f, along * 0.5f - r);  // half length of the straight part
    Vector2 axis = vertical ? Vector2{0, 1} : Vector2{1, 0};
    Vector2 side = vertical ? Vector2{1, 0} : Vector2{0, 1};
    // A box this short would be nearly degenerate, so one circle stands for the shape.
    if (half <= 0.001f) {
        ShapePart circle;
        circle.kind = ShapePart::Kind::Circle;
        circle.points = {c};
        // The smaller half extent fits the circle inside the size: in the example above, min(0.75,
        // 0.5) = 0.5.
        circle.radius = std::min(r, along * 0.5f);
        out.push_back(std::move(circle));
        return;
    }
    ShapePart box;
    box.kind = ShapePart::Kind::Polygon;
    box.points = {c - axis * half - side * r, c + axis * half - side * r, c + axis * half + side * r,
                  c - axis * half + side * r};
    out.push_back(std::move(box));
    for (float sign : {-1.0f, 1.0f}) {
        ShapePart cap;
        cap.kind = ShapePart::Kind::Circle;
        cap.points = {c + axis * (half * sign)};
        cap.radius = r;
        out.push_back(std::move(cap));
    }
}

}  // namespace engine
