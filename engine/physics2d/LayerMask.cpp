/*
 * Builds layer bit masks from names and passes single lookups on to Layers, whose table at the
 * time of the call decides which names are known.
 */
#include "engine/physics2d/LayerMask.h"

#include "engine/core/Log.h"
#include "engine/physics2d/Layers.h"

namespace engine {
namespace {

template <typename Range>
int MaskOf(const Range& names) {
    // Unsigned, so that layer 31 can be shifted into the top bit. With the built-in names,
    // "Default" and "Water" give 1 + 16 = 17.
    unsigned mask = 0;
    for (const auto& n : names) {
        int layer = Layers::NameToLayer(n);
        if (layer < 0) {
            Log::Warning("LayerMask: unknown layer name '" + std::string(n) + "'.");
            continue;
        }
        mask |= 1u << layer;
    }
    return static_cast<int>(mask);
}

}  // namespace

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    return MaskOf(names);
}
int LayerMask::GetMask(const std::vector<std::string>& names) {
    return MaskOf(names);
}
int LayerMask::NameToLayer(std::string_view name) {
    return Layers::NameToLayer(name);
}
std::string LayerMask::LayerToName(int layer) {
    return Layers::LayerToName(layer);
}

}  // namespace engine
