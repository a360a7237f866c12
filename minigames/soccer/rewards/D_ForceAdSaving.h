#pragma once

#include <vector>

#include "minigames/soccer/rewards/D_DailyReward.h"

namespace Pelican::VintorSoccer {

// The milestones of the ads-progress panel; the last requirement stands for a full bar.
struct D_ForceAdSaving {
    struct Reward {
        int requiredAdWatched = 1;
        InfoDailyReward infoReward;
    };
    std::vector<Reward> arrRewards;

    static const D_ForceAdSaving& Default();
};

}  // namespace Pelican::VintorSoccer
