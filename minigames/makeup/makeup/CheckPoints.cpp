/*
 * Measures whether a working point reaches a target and keeps the marks and count of the spots
 * already touched, until ResetCheckPoint clears them for another round.
 */
#include "minigames/makeup/makeup/CheckPoints.h"

#include <cmath>

#include "engine/scene/Transform.h"

namespace TobiRK::Minigame::MakeUpASMR {

bool WithinReach(float x, float y, const engine::Transform* target, float reach) {
    // A missing target counts as out of reach, so its spot stays unmarked.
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
    if (isCheckDone.size() != pointsCheck.size()) isCheckDone.assign(pointsCheck.size(), false);
    // A checker without spots has nothing left to touch.
    if (pointsCheck.empty()) {
        isFullDone = true;
        return;
    }
    for (size_t i = 0; i < pointsCheck.size(); ++i) {
        // Marked spots are skipped, so holding still does not count one twice; one call may mark
        // several spots that lie close together.
        if (isCheckDone[i] || !WithinReach(x, y, pointsCheck[i].get(), distanceCheck)) continue;
        isCheckDone[i] = true;
        ++intCheck;
        if (intCheck == static_cast<int>(pointsCheck.size())) isFullDone = true;
    }
}

void CheckPoints::ResetCheckPoint() {
    isFullDone = false;
    intCheck = 0;
    isCheckDone.assign(pointsCheck.size(), false);
}

}  // namespace TobiRK::Minigame::MakeUpASMR
