#pragma once

#include <string_view>

namespace Pelican {

// The core's sound identifiers.
enum class GameSound : int {
    BGM = 0,
    Footstep = 1,
    Spin = 2,
    Lobby = 3,
    RewardClick = 4,
    Stamp_Acquired = 5,
    Stamp_Flying = 6,
    Firework = 7,
    Story_Object_Appear = 8,
    Story_Open_Gift = 9,
    Bubble_Pop = 10,
    Ring = 11,
    CharacterDead = 12,
};

// Sounds of breakable objects; the core sound manager plays none of them.
enum class BreakableObjectSound : int { Metal = 0, Wood = 1, Rock = 2 };

std::string_view ToString(GameSound sound);
std::string_view ToString(BreakableObjectSound sound);

}  // namespace Pelican
