#pragma once

#include <memory>
#include <string>
#include <vector>

#include "minigames/board_arcade/onet/BrainRotData.h"
#include "minigames/board_arcade/onet/ThemeData.h"

namespace engine {
class Engine;
}

namespace Onet {

// The authored tile sets: five themes of 15 templates each (four of each fill the classic 6 x 10 inner
// cells), their backgrounds and the brainrot characters' songs.
class OnetThemes {
public:
    static constexpr int kTemplatesPerTheme = 15;

    static const std::vector<ThemeData>& Themes();
    static std::vector<std::string> Backgrounds();
    static const char* ThemeTitle(int theme);
    // The short word a template's picture shows.
    static std::string Label(const TileTemplate& tile);
    static std::shared_ptr<BrainRotData> BrainRotSongs(engine::Engine& engine);
    // Tile, background and control sprites, registered once per engine.
    static void RegisterSprites(engine::Engine& engine);
};

}  // namespace Onet
