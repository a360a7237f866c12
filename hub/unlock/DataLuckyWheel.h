#pragma once

#include <vector>

#include "core/SharedEnums.h"

namespace Pelican {

enum class TypeGift : int { GOLD = 0, HAT = 1, SKIN = 2, PET = 3 };

// One reward of the end-game reward road, also a free-reward milestone of the lucky wheel.
struct RewardEndGame {
    TypeEquipment Type = TypeEquipment::Hat;
    int Id = 0;
    int NumberWin = 0;
    int NumberCoinReplace = 0;
};

// One slot of the lucky wheel.
struct DataRewardLuckyWheel {
    TypeGift Type = TypeGift::GOLD;
    int IdType = 0;
    int Amount = 0;
    int NumberCoinReplace = 0;
};

// The lucky wheel's slots and its free-reward milestones.
struct DataLuckyWheel {
    int NumberSpinDaily = 3;
    std::vector<DataRewardLuckyWheel> ListDataRewrds;
    std::vector<RewardEndGame> ListDataReceiveFrees;

    // The slot to land on, uniformly drawn; -1 for a wheel without slots.
    int GetIdLuckyWheel() const;
};

// The end-game rewards, used in order.
struct DataRewardEndGame {
    std::vector<RewardEndGame> Datas;
};

}  // namespace Pelican
