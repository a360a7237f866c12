/*
 * Looks up a level's rewards without adding to the map; the empty list is static so the returned
 * reference stays valid.
 */
#include "hub/level/D_PlayerLevel.h"

namespace Quillo::Minigame::UserLevel {

const std::vector<DataLevelReward>& D_PlayerLevel::GetLevelRewards(int level) const {
    static const std::vector<DataLevelReward> kNone;
    auto it = dictRewardLevelBased.find(level);
    return it == dictRewardLevelBased.end() ? kNone : it->second;
}

}  // namespace Quillo::Minigame::UserLevel
