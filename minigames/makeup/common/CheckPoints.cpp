/*
 * Marks the spots a tool has touched, judging reach by distance in the x-y plane, and counts them
 * until the checker is full; Awake sizes the marks and ResetCheckPoint clears them for another
 * pass.
 */
#include "minigames/makeup/common/CheckPoints.h"

#include <cmath>

#include "engine/scene/Transform.h"

namespace TobiRK::Minigame::MakeUpASMR {

bool WithinReach(float x, float y, const engine::Transform* target, float reach) {
    if (!target) return false;
    engine::Vector3 p = target->position();
    float dx = x - p.x;
    float dy = y - p.y;
    return std::sqrt(dx * dx + dy * dy) <= reach;
}

void CheckPoints::Awake() {
    isCheckDone.assign(pointsCheck.size(), false);
}

void CheckPoints::CheckFullPoints(float x, float y) {
    // A checker without spots has nothing left to touch.
    if (pointsCheck.empty()) {
        isFullDone = true;
        return;
    }
    MarkWithinReach(x, y, pointsCheck, isCheckDone, distanceCheck, [this](size_t i) {
        // Count and flag change before OnReached, so on the last of three spots an override sees
        // intCheck 3 and isFullDone true.
        ++intCheck;
        if (intCheck == static_cast<int>(pointsCheck.size())) isFullDone = true;
        OnReached(i);
    });
}

void CheckPoints::ResetCheckPoint() {
    isFullDone = false;
    intCheck = 0;
    isCheckDone.assign(pointsCheck.size(), false);
}

}  // namespace TobiRK::Minigame::MakeUpASMR
