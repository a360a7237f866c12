#pragma once

#include <deque>

#include "minigames/brainrot_voice/save_doge/LavaFx.h"

namespace TobiRK::SaveDoge {

// Bubbles over a poison pool: like the lava's, but a new bubble keeps away (minDistanceX) from the x of
// the last ten, as far as 20 draws allow.
class Poison : public LavaFx {
public:
    static constexpr int kMaxDraws = 20;

    float minDistanceX = 0.5f;
    std::deque<float> recentXPositions;
    int maxTrackedPositions = 10;

protected:
    float NextX() override;
};

}  // namespace TobiRK::SaveDoge
