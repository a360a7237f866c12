#pragma once

#include <string>
#include <string_view>

#include "hub/decor/TypeReward.h"

namespace TobiRK::Minigame::BlindBag {

enum class TypeRare : int { COMMON = 0, RARE = 1, EPIC = 2, LEGEND = 3 };
inline constexpr int kTypeRareCount = 4;

constexpr std::string_view ToString(TypeRare rare) {
    switch (rare) {
        case TypeRare::COMMON:
            return "COMMON";
        case TypeRare::RARE:
            return "RARE";
        case TypeRare::EPIC:
            return "EPIC";
        case TypeRare::LEGEND:
            return "LEGEND";
    }
    return "COMMON";
}

// One row of the blind-bag table: what it gives, its weight in the ordinary draw, its texts and rarity.
struct ItemGet {
    TypeReward typeReward = TypeReward::STAR;
    float percent = 0.0f;
    std::string nameItem;
    std::string nameUnder;
    TypeRare typeRare = TypeRare::COMMON;
};

}  // namespace TobiRK::Minigame::BlindBag
