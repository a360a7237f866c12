/*
 * Moves an object between world-space waypoints and back, and kicks it on request. Update heads
 * for the current waypoint at a steady speed and turns round at either end of the list. DoRecoil
 * starts a coroutine that offsets the local position, and isRecoiling holds off both Update and a
 * second kick until the object is back at its origin.
 */
#include "minigames/board_arcade/taptoshoot/MovementGO.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace TapToShoot::SamoLD {

namespace {

engine::Vector3 LerpPoint(engine::Vector3 a, engine::Vector3 b, float t) {
    return a + (b - a) * t;
}

}  // namespace

void MovementGO::Start() {
    startDelayTime = static_cast<float>(engine().time().time);
}

void MovementGO::Update() {
    if (listPos.size() < 2 || isRecoiling) return;
    if (static_cast<float>(engine().time().time) - startDelayTime < delayTime) return;
    isMoving = true;
    engine::Vector3 here = transform()->position();
    engine::Vector3 target = listPos[static_cast<size_t>(currentIndex)];
    // A locked axis takes the current coordinate as its goal, so it adds nothing to the distance
    // and cannot hold up arrival.
    if (!moveOnX) target.x = here.x;
    if (!moveOnY) target.y = here.y;
    target.z = here.z;
    engine::Vector3 to = target - here;
    float distance = to.magnitude();
    float step = moveSpeed * engine().time().deltaTime;
    // When the step covers the remaining distance the object lands on the target, which prevents
    // overshoot and a division by zero.
    transform()->setPosition(distance <= step ? target : here + to * (step / distance));
    if ((transform()->position() - target).magnitude() >= 0.01f) return;
    currentIndex += direction;
    int count = static_cast<int>(listPos.size());
    // With four points, going past index 3 gives 4, so the next goal is 2; with two points it is
    // 0.
    if (currentIndex >= count) {
        direction = -1;
        currentIndex = count - 2;
    } else if (currentIndex < 0) {
        direction = 1;
        currentIndex = 1;
    }
}

void MovementGO::ResetToStartPosition() {
    if (listPos.empty()) return;
    isRecoiling = false;
    isMoving = false;
    currentIndex = 0;
    direction = 1;
    transform()->setPosition(listPos.front());
}

void MovementGO::DoRecoil() {
    if (isRecoiling) return;
    StartCoroutine(Recoil());
}

engine::Routine MovementGO::Recoil() {
    isRecoiling = true;
    engine::Vector3 origin = transform()->localPosition();
    engine::Vector2 dir = recoilDirection.normalized() * recoilAmount;
    engine::Vector3 kicked{origin.x + dir.x, origin.y + dir.y, origin.z};
    // The default duration of 0.05 gives 0.00375 s out and 0.0125 s back, each shorter than one
    // frame at 60 per second.
    float up = 0.075f * recoilDuration;
    float down = 0.25f * recoilDuration;
    float elapsed = 0.0f;
    while (elapsed < up) {
        transform()->setLocalPosition(LerpPoint(origin, kicked, std::clamp(elapsed / up, 0.0f, 1.0f)));
        co_await engine::NextFrame();
        elapsed += engine().time().deltaTime;
    }
    transform()->setLocalPosition(kicked);
    elapsed = 0.0f;
    while (elapsed < down) {
        transform()->setLocalPosition(LerpPoint(kicked, origin, std::clamp(elapsed / down, 0.0f, 1.0f)));
        co_await engine::NextFrame();
        elapsed += engine().time().deltaTime;
    }
    transform()->setLocalPosition(origin);
    isRecoiling = false;
}

}  // namespace TapToShoot::SamoLD
