#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace TobiRK::Minigame::DoReMi {

// The looks of the numbered themes of both DoReMi runners (the themes the blind bags give and the player
// unlocks).
struct Theme {
    std::string name;
    engine::Color ball;
    engine::Color road;
    engine::Color pillar;
};
// Theme 8 is Halloween, theme 9 Christmas.
const std::vector<Theme>& Themes();
constexpr int kHalloweenTheme = 8;
constexpr int kChristmasTheme = 9;

}  // namespace TobiRK::Minigame::DoReMi
