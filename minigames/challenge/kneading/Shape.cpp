/*
 * Animates a shape's scale, and on the way home its position too, on one shared timer, tweenLeft.
 * Scale starts the timer, MoveBack adds the slide to it, and Update advances both until it reaches
 * zero.
 */
#include "minigames/challenge/kneading/Shape.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/scene/SceneObject.h"

namespace Challenge::Kneading {

void Shape::Start() {
    PosStart = transform()->position();
    startScale = kStartScale;
    transform()->setLocalScale({startScale, startScale, 1});
}

void Shape::Update() {
    if (tweenLeft <= 0.0f) return;
    // Clamped at zero so that t ends at exactly 1 and the last step lands on the target. With 0.15
    // s left, t is 0.5 and a shape growing from 0.3 stands at 0.65.
    tweenLeft = std::max(0.0f, tweenLeft - engine().time().deltaTime);
    float t = 1.0f - tweenLeft / kTweenSeconds;
    float s = scaleFrom + (scaleTo - scaleFrom) * t;
    transform()->setLocalScale({s, s, 1});
    if (moving) {
        // PosStart brings its own z back as well, which undoes the lift to -1 made while the shape
        // was held.
        engine::Vector3 at = moveFrom + (PosStart - moveFrom) * t;
        transform()->setPosition(at);
        if (tweenLeft <= 0.0f) moving = false;
    }
}

void Shape::Scale(bool up) {
    // Starting from the present scale keeps a change of direction in mid-tween from jumping.
    scaleFrom = transform()->localScale().x;
    scaleTo = up ? 1.0f : startScale;
    tweenLeft = kTweenSeconds;
    if (up) {
        // Drawn above its siblings while held.
        engine::Vector3 p = transform()->position();
        transform()->setPosition({p.x, p.y, -1.0f});
    }
}

void Shape::Move(engine::Vector3 at) {
    // Ends a slide home, which would otherwise overwrite the dragged position in the next Update.
    moving = false;
    transform()->setPosition({at.x, at.y, transform()->position().z});
}

void Shape::MoveBack() {
    Scale(false);
    moveFrom = transform()->position();
    moving = true;
}

bool Shape::Contains(engine::Vector3 point) const {
    engine::Vector3 p = transform()->position();
    // The pick area follows the scale: a resting shape at 0.3 reaches 30 units each way, a held
    // one 100.
    float h = halfSize * transform()->localScale().x;
    return std::fabs(point.x - p.x) <= h && std::fabs(point.y - p.y) <= h;
}

}  // namespace Challenge::Kneading
