/*
 * Builds the default milestones once and shares the one constant object.
 */
#include "minigames/soccer/rewards/D_ForceAdSaving.h"

namespace Pelican::VintorSoccer {

const D_ForceAdSaving& D_ForceAdSaving::Default() {
    static const D_ForceAdSaving data = [] {
        D_ForceAdSaving d;
        // Requirements rise towards the full bar at 20; the middle entry is ball item 5 at ten
        // ads.
        d.arrRewards = {{5, {TypeDailyReward::COIN, 200}},
                        {10, {TypeDailyReward::BALL, 5}},
                        {20, {TypeDailyReward::HAIR, 5}}};
        return d;
    }();
    return data;
}

}  // namespace Pelican::VintorSoccer
