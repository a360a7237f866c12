#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/LevelName.h"

namespace Quillo::Minigame::UserLevel {

enum class TypeExpReward : int { SMALL = 0, MEDIUM = 1, LARGE = 2 };
enum class TypeLevelReward : int { AVATAR = 0, MINIGAME = 1, CARD = 2, FEATURES = 3 };

// One reward of a level. A level's list holds entries of one kind; the first entry decides the kind.
struct DataLevelReward {
    TypeLevelReward typeLevelReward = TypeLevelReward::AVATAR;
    int Id = 0;                                  // avatar id, for AVATAR
    LEVEL_NAME typeMinigame = LEVEL_NAME::NONE;  // for MINIGAME
    std::string featureName;                     // for FEATURES
    std::string featureIcon;                     // sprite name, for FEATURES
};

// The player-level table: the highest stored level and the rewards per reached (0-based) level.
struct D_PlayerLevel {
    float maxLevel = 9.0f;
    float expToLevelUp = 100.0f;
    std::map<TypeExpReward, float> expEarnedEachMinigames;
    std::vector<int> arrLevelBased;
    std::map<int, std::vector<DataLevelReward>> dictRewardLevelBased;
    std::map<LEVEL_NAME, TypeExpReward> dictExpEachMinigame;

    bool IsLevelHaveRewards(int level) const { return dictRewardLevelBased.count(level) != 0; }
    // Only asked for levels that have rewards; an unknown level answers an empty list.
    const std::vector<DataLevelReward>& GetLevelRewards(int level) const;
};

}  // namespace Quillo::Minigame::UserLevel
