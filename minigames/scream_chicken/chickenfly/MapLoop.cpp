#include "minigames/scream_chicken/chickenfly/MapLoop.h"

#include <cmath>

#include "engine/scene/Transform.h"
#include "minigames/scream_chicken/chickenfly/ChickenFly.h"

void MapLoop::Update() {
    if (!flier) return;
    // Rounded half to even, as the default rounding mode does.
    float r = std::nearbyint(flier->transform()->localPosition().z / kTileLength);
    transform()->setPosition({0, 0, kTileLength * r});
}
