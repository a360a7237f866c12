#pragma once

#include <string>
#include <string_view>

namespace engine {

// The table of the 32 object layers and their names. Layers 0, 1, 2, 4 and 5 carry the built-in names
// ("Default", "TransparentFX", "Ignore Raycast", "Water", "UI"); the others are named by the game.
class Layers {
public:
    static constexpr int kCount = 32;
    static constexpr int kDefault = 0;
    static constexpr int kIgnoreRaycast = 2;

    // The layer's name, empty for an unnamed or out-of-range layer.
    static const std::string& LayerToName(int layer);
    // The layer with this name, or -1.
    static int NameToLayer(std::string_view name);
    // Names a layer; an out-of-range index logs an error and changes nothing.
    static void SetName(int layer, std::string name);
    // Back to the built-in names only.
    static void ResetToDefaults();
};

}  // namespace engine
