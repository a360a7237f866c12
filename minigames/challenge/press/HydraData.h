#pragma once

#include <string>
#include <vector>

namespace Challenge::Hydra {

// One object of the belt's catalogue: its whole and its broken picture.
struct InfoItem {
    std::string SprNormal;
    std::string SprBreak;
};

// The press toy's scene data: the catalogue (indexed by item id), the belt speeds in units per second and
// the boosters' length in seconds.
struct DataCollect {
    std::vector<InfoItem> ListInforItems;
    float SpeedNormal = 2.0f;
    float SpeedX4 = 8.0f;
    float TimeBonus = 10.0f;

    const InfoItem* Item(int id) const {
        if (id < 0 || id >= static_cast<int>(ListInforItems.size())) return nullptr;
        return &ListInforItems[static_cast<size_t>(id)];
    }
};

}  // namespace Challenge::Hydra
