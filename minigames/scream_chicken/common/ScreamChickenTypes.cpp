/*
 * Turns the minigame's enums into text and groups the two Halloween themes under one look. The
 * functions keep no state, and either ToString answers an unknown value with an empty string
 * instead of failing.
 */
#include "minigames/scream_chicken/common/ScreamChickenTypes.h"

#include <iterator>

namespace Quillo::Minigame::HoriEndless {

std::string_view ToString(TypeTheme theme) {
    static const std::string_view names[] = {"NORMAL",  "HALLOWEEN", "RIVER",         "MOUNTAINS",   "XMAS",
                                             "VOLCANO", "WINTER",    "SUMMER_ISLAND", "HALLOWEEN_V2"};
    // The enum's number is the table index, so the names must stay in TypeTheme's order: RIVER is
    // 2 and picks the third entry.
    int i = static_cast<int>(theme);
    if (i < 0 || i >= static_cast<int>(std::size(names))) return "";
    return names[i];
}

std::string_view ToString(TypeBuff buff) {
    switch (buff) {
        case TypeBuff::BUBBLE_SHIELD:
            return "BUBBLE_SHIELD";
        case TypeBuff::LIFE_BOAY:
            return "LIFE_BOAY";
        case TypeBuff::HELICAP:
            return "HELICAP";
    }
    return "";
}

std::string LowerName(SC_TypeLevel type) {
    return type == SC_TypeLevel::TAP ? "tap" : "voice";
}

bool IsHalloweenLook(TypeTheme theme) {
    return theme == TypeTheme::HALLOWEEN || theme == TypeTheme::HALLOWEEN_V2;
}

}  // namespace Quillo::Minigame::HoriEndless
