#pragma once

#include <string>
#include <vector>

#include "minigames/board_arcade/onet/ThemeType.h"

namespace Onet {

// A picture-tile template: copies take its name (their kind) and show its sprite.
struct TileTemplate {
    std::string name;
    std::string sprite;
};

// One theme's tile set and the background shown behind its board.
struct ThemeData {
    ThemeType themeType = ThemeType::Fruit;
    std::vector<TileTemplate> tilePrefabs;
    std::string background;
};

}  // namespace Onet
