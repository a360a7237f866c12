/*
 * Drifts its object between random points of a box on the screen: Start fixes the limits and jumps
 * to a first target, then Update steps toward the current target and has NewTarget replace it on
 * arrival.
 */
#include "minigames/challenge/redlight/RandomMovement.h"

#include "engine/core/Engine.h"
#include "engine/core/Screen.h"
#include "engine/scene/SceneObject.h"

namespace Challenge::RedLight {

void RandomMovement::Start() {
    int width = engine().screen().width;
    int height = engine().screen().height;
    minX = width / 5;
    // Multiplies before dividing, since 8 / 10 alone is 0 in integers; a width of 1080 gives 216
    // to 864.
    maxX = width * 8 / 10;
    minY = height * 6 / 10;
    maxY = height * 9 / 10;
    NewTarget();
    engine::Vector3 p = transform()->position();
    transform()->setPosition({v2Target.x, v2Target.y, p.z});
}

void RandomMovement::NewTarget() {
    targetX = engine().random().Range(static_cast<float>(minX), static_cast<float>(maxX));
    targetY = engine().random().Range(static_cast<float>(minY), static_cast<float>(maxY));
    v2Target = {targetX, targetY};
}

void RandomMovement::Update() {
    engine::Vector3 p = transform()->position();
    // The step isn't scaled by frame time: 60 frames a second make 39 pixels a second.
    engine::Vector2 at = engine::Vector2::MoveTowards({p.x, p.y}, v2Target, kStep);
    transform()->setPosition({at.x, at.y, p.z});
    if (engine::Vector2::Distance(at, v2Target) < kReach) NewTarget();
}

}  // namespace Challenge::RedLight
