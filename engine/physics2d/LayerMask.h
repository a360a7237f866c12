#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A set of layers as a bit mask (bit n = layer n). Converts to and from int like the masks game code passes
// to physics queries.
struct LayerMask {
    int value = 0;

    constexpr LayerMask() = default;
    constexpr LayerMask(int mask) : value(mask) {}    // NOLINT: masks are plain ints everywhere
    constexpr operator int() const { return value; }  // NOLINT

    constexpr bool Contains(int layer) const {
        return layer >= 0 && layer < 32 && (static_cast<unsigned>(value) >> layer) & 1u;
    }

    // The mask of the named layers; unknown names are skipped with a warning.
    static int GetMask(std::initializer_list<std::string_view> names);
    static int GetMask(const std::vector<std::string>& names);
    static int NameToLayer(std::string_view name);
    static std::string LayerToName(int layer);
};

}  // namespace engine
