#pragma once

#include <string>
#include <string_view>

#include "minigames/scream_chicken/common/SC_TypeLevel.h"

namespace Quillo::Minigame::HoriEndless {

// The core's launch mode of a voice-or-tap minigame (GameManager::MINIGAME_CURRENT_MODE).
namespace LaunchMode {
constexpr int NONE = 0;
constexpr int VOICE = 1;
constexpr int TAP = 2;
}  // namespace LaunchMode

// The look of a level: background, clouds and platform sprites.
enum class TypeTheme : int {
    NORMAL = 0,
    HALLOWEEN = 1,
    RIVER = 2,
    MOUNTAINS = 3,
    XMAS = 4,
    VOLCANO = 5,
    WINTER = 6,
    SUMMER_ISLAND = 7,
    HALLOWEEN_V2 = 8,
};

// The chicken's buffs; the name forms the booster's rewarded-video placement.
enum class TypeBuff : int { BUBBLE_SHIELD = 0, LIFE_BOAY = 1, HELICAP = 2 };

enum class ScreamChickenSound : int {
    WATER_DROP = 0,
    CHICKEN_DIE = 1,
    CHICKEN_TAP = 2,
    LAND_GROUND = 3,
    FINISH = 4,
    BRIDGE_BREAK = 5,
    PIRANHA_BITE = 6,
    WATER_DROP_SHORT = 7,
    PUMPKIN_BREAK = 8,
    CLICK_BUTTON = 9,
    GET_BUBBLE = 10,
    GET_LIFEBOAY = 11,
    POP_BUBBLE = 12,
    JUMP_JELLY = 13,
    CRAB_DIE = 14,
    CRAB_BITE = 15,
    GRAVOLO_DIE = 16,
    EXPLODE = 17,
    GET_HELICAP = 18,
};

std::string_view ToString(TypeTheme theme);
std::string_view ToString(TypeBuff buff);
// "voice" or "tap".
std::string LowerName(SC_TypeLevel type);
// Whether the theme uses the Halloween platform and water sprites (entry 0 of each sprite pair).
bool IsHalloweenLook(TypeTheme theme);

}  // namespace Quillo::Minigame::HoriEndless
