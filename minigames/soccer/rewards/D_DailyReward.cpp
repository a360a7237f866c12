/*
 * Builds the default week once, on the first call, and returns the same constant object from then
 * on.
 */
#include "minigames/soccer/rewards/D_DailyReward.h"

namespace Pelican::VintorSoccer {

const D_DailyReward& D_DailyReward::Default() {
    static const D_DailyReward data = [] {
        D_DailyReward d;
        // The position is the day, counted from 0: the third entry is hair item 3, not three of
        // them, while the seventh is ten gems.
        d.arrRewardInfos = {{TypeDailyReward::COIN, 100}, {TypeDailyReward::COIN, 200},
                            {TypeDailyReward::HAIR, 3},   {TypeDailyReward::COIN, 300},
                            {TypeDailyReward::BALL, 4},   {TypeDailyReward::COIN, 500},
                            {TypeDailyReward::GEM, 10}};
        return d;
    }();
    return data;
}

}  // namespace Pelican::VintorSoccer
