/*
 * Moves the shark round a level circle by advancing an angle each frame, then turns it along the
 * step it has just made, which is measured from lastPosition.
 */
#include "minigames/tap_timing/pierce_fruit/Shark.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/scene/Transform.h"

namespace MiniGame::HorseRacing {

void Shark::OnEnable() {
    if (enabledOnce_) return;
    enabledOnce_ = true;
    lastPosition = transform()->position();
}

void Shark::Update() {
    angle += speed * engine().time().deltaTime;
    const engine::Vector3 p = transform()->position();
    const engine::Vector3 next{center.x + radius * std::cos(angle), p.y, center.z + radius * std::sin(angle)};
    transform()->setPosition(next);
    const engine::Vector3 travel = next - lastPosition;
    // A step of almost no length, as when the frame time is 0, gives no direction, so the old
    // rotation stays.
    if (travel.magnitude() > 1e-5f)
        transform()->setRotation(engine::Quaternion::LookRotation(travel.normalized()));
    lastPosition = next;
}

}  // namespace MiniGame::HorseRacing
