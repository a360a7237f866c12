#pragma once

#include <optional>
#include <string>

namespace engine {
class Engine;
}

namespace app {

// Minigames by the names a play script gives them, and the two ways a script opens one from the hub.
class HubTile {
public:
    // The scene-list index of a minigame: its number, its LEVEL_NAME text (LVL_TIC_TAC_TOE), its tile's name
    // (Tile_LVL_TIC_TAC_TOE, Tile_xray), the word of a minigame without a LEVEL_NAME value (xray) or its hub
    // title ("Tic Tac Toe"). Nothing for a name that is none of these.
    static std::optional<int> Resolve(const std::string& name);

    // Scrolls the hub's minigame list row by row until the minigame's tile is on screen where a tap reaches
    // it, and taps it there with the pointer. False, with why, when the hub list is not shown or has no
    // tile of it that a tap reaches.
    static bool Click(engine::Engine& engine, int level, double frameSeconds, std::string& why,
                      std::string& done);
    // Opens the minigame the way its tile's launch does, with a hidden stand-in tile when its own is not
    // built.
    static bool Open(engine::Engine& engine, int level, std::string& why);
};

}  // namespace app
