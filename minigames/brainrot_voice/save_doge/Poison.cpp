/*
 * Picks a bubble's x by drawing again while it falls too near a recent one.
 */
#include "minigames/brainrot_voice/save_doge/Poison.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Random.h"

namespace TobiRK::SaveDoge {

float Poison::NextX() {
    float next = 0.0f;
    for (int draw = 0; draw < kMaxDraws; ++draw) {
        next = engine().random().Range(-x, x);
        bool tooClose = false;
        for (float recent : recentXPositions)
            if (std::fabs(next - recent) < minDistanceX) tooClose = true;
        if (!tooClose) break;
    }
    // After kMaxDraws failures the last draw is kept, however close. The oldest positions leave at
    // the front.
    recentXPositions.push_back(next);
    while (static_cast<int>(recentXPositions.size()) > maxTrackedPositions) recentXPositions.pop_front();
    return next;
}

}  // namespace TobiRK::SaveDoge
