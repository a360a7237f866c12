/*
 * Slides the map by lowering its local z each frame, and holds it still for half a second after
 * SetSpeedZero.
 */
#include "minigames/challenge/elastic/MapMoveCar.h"

#include <algorithm>

#include "core/game/Yielders.h"
#include "engine/core/Engine.h"
#include "engine/scene/SceneObject.h"
#include "minigames/challenge/elastic/ChangeCar.h"

namespace Challenge::Elastic {

void MapMoveCar::UpdateInGame() {
    if (isStopMove) return;
    float dt = engine().time().deltaTime;
    // Closes a share dt of the gap to speedMove, so from a standstill the speed reaches about 3.8
    // of 6 after one second.
    speedNow = speedNow + (speedMove - speedNow) * std::clamp(dt, 0.0f, 1.0f);
    engine::Vector3 p = transform()->localPosition();
    p.z -= speedNow * dt;
    transform()->setLocalPosition(p);
}

engine::Routine MapMoveCar::DelayStartBegin() {
    if (changeCar) changeCar->PlayRorateWheel(false);
    isStopMove = true;
    co_await Pelican::Yielders::Get(0.5f);
    isStopMove = false;
    // Tested again because the vehicle may have gone during the wait.
    if (changeCar) changeCar->PlayRorateWheel(true);
}

void MapMoveCar::SetSpeedZero() {
    StartCoroutine(DelayStartBegin());
    speedNow = 0.0f;
}

}  // namespace Challenge::Elastic
