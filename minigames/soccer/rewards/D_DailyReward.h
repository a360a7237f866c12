#pragma once

#include <vector>

namespace Pelican::VintorSoccer {

enum class TypeDailyReward : int { COIN = 0, GEM = 1, HAIR = 2, BALL = 3, FLAG = 4 };

// One reward: a quantity for COIN and GEM, the item id for HAIR, BALL and FLAG.
struct InfoDailyReward {
    TypeDailyReward typeDailyReward = TypeDailyReward::COIN;
    int amount = 0;

    bool IsQuantity() const {
        return typeDailyReward == TypeDailyReward::COIN || typeDailyReward == TypeDailyReward::GEM;
    }
};

// The seven days of the daily reward panel.
struct D_DailyReward {
    int bonusCoinIfCosmetic = 300;
    std::vector<InfoDailyReward> arrRewardInfos;

    static const D_DailyReward& Default();
};

}  // namespace Pelican::VintorSoccer
