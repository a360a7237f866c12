/*
 * Keeps one table of layer names for the whole process, filled with the built-in names on first
 * use. Lookups read it by index or by scanning, and SetName and ResetToDefaults overwrite it in
 * place.
 */
#include "engine/physics2d/Layers.h"

#include <array>

#include "engine/core/Log.h"

namespace engine {
namespace {

std::array<std::string, Layers::kCount> BuiltInNames() {
    std::array<std::string, Layers::kCount> names;
    names[0] = "Default";
    names[1] = "TransparentFX";
    names[2] = "Ignore Raycast";
    names[4] = "Water";
    names[5] = "UI";
    return names;
}

std::array<std::string, Layers::kCount>& Table() {
    static std::array<std::string, Layers::kCount> names = BuiltInNames();
    return names;
}

}  // namespace

// The reference points into the table, so a later SetName or ResetToDefaults changes the text
// behind it.
const std::string& Layers::LayerToName(int layer) {
    static const std::string empty;
    if (layer < 0 || layer >= kCount) return empty;
    return Table()[static_cast<size_t>(layer)];
}

int Layers::NameToLayer(std::string_view name) {
    // Unnamed layers hold empty strings, so an empty name would otherwise match the first of them.
    if (name.empty()) return -1;
    auto& names = Table();
    // When two layers share a name, the lower index wins.
    for (int i = 0; i < kCount; ++i)
        if (names[static_cast<size_t>(i)] == name) return i;
    return -1;
}

void Layers::SetName(int layer, std::string name) {
    if (layer < 0 || layer >= kCount) {
        Log::Error("Layers: layer " + std::to_string(layer) + " is out of range 0..31.");
        return;
    }
    Table()[static_cast<size_t>(layer)] = std::move(name);
}

void Layers::ResetToDefaults() {
    Table() = BuiltInNames();
}

}  // namespace engine
