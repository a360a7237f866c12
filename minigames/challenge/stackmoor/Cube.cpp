/*
 * Swings a block up and down by flipping its direction at two bounds, from StartMove until Freeze.
 */
#include "minigames/challenge/stackmoor/Cube.h"

#include "engine/core/Engine.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"

namespace Challenge::Stackmoor {

void Cube::StartMove() {
    IsStartMove = true;
    if (sprRenderer) sprRenderer->setEnabled(true);
}

void Cube::Update() {
    if (!IsStartMove || IsMoveCompleted) return;
    engine::Vector3 p = transform()->localPosition();
    float step = speed * engine().time().deltaTime;
    p.y += isMoveDown ? -step : step;
    // The direction is set, not toggled: a block that overshoots to -5.1 keeps heading up even if
    // the next step leaves it below minY.
    if (p.y < minY) isMoveDown = false;
    if (p.y > maxY) isMoveDown = true;
    transform()->setLocalPosition(p);
}

}  // namespace Challenge::Stackmoor
