/*
 * Builds and looks up hand-made level layouts, with ordinary maps and repeat maps keyed by control
 * mode. Default writes the levels as gap and width pairs, which Map turns into centre positions by
 * walking from left to right. The getters return references into the catalogue, or a shared empty
 * list when a mode has no entry.
 */
#include "minigames/scream_chicken/stickbridge/D_MapStickBridges.h"

namespace Quillo::Minigame::StickBridge {
namespace {

// Gaps and widths from the start platform on; each platform's left edge is the previous right edge plus
// the gap.
MapTemplate Map(std::initializer_list<std::pair<float, float>> gapsAndWidths) {
    MapTemplate map;
    float right = 0.0f;
    bool first = true;
    for (auto [gap, width] : gapsAndWidths) {
        // The first platform is centred on x 0 and its gap is ignored. For {0, 2.0}, {2.0, 2.2}
        // the first spans -1 to 1; the second starts at 1 + 2 = 3, has its centre at 4.1 and ends
        // at 5.2, from where the next gap counts.
        float left = first ? -width * 0.5f : right + gap;
        map.platforms.push_back({left + width * 0.5f, width});
        right = left + width;
        first = false;
    }
    return map;
}

const std::vector<MapTemplate>& Empty() {
    // Static, so the returned reference stays valid after the call.
    static const std::vector<MapTemplate> none;
    return none;
}

}  // namespace

const std::vector<MapTemplate>& D_MapStickBridges::GetMaps(SC_TypeLevel type) const {
    auto at = dictLevels.find(type);
    return at == dictLevels.end() ? Empty() : at->second;
}

const std::vector<MapTemplate>& D_MapStickBridges::GetRepeatMaps(SC_TypeLevel type) const {
    auto at = dictRepeatLevels.find(type);
    return at == dictRepeatLevels.end() ? Empty() : at->second;
}

D_MapStickBridges D_MapStickBridges::Default() {
    D_MapStickBridges data;
    // Tap: the first levels have wide landings and short gaps.
    data.dictLevels[SC_TypeLevel::TAP] = {
        Map({{0, 2.0f}, {2.0f, 2.2f}, {2.5f, 2.0f}}),
        Map({{0, 2.0f}, {2.5f, 1.8f}, {3.0f, 1.8f}, {2.0f, 2.0f}}),
        Map({{0, 1.8f}, {3.5f, 1.6f}, {2.2f, 1.4f}, {3.0f, 1.8f}}),
        Map({{0, 1.6f}, {4.0f, 1.4f}, {2.5f, 1.2f}, {3.5f, 1.4f}, {2.0f, 1.8f}}),
        Map({{0, 1.6f}, {3.0f, 1.0f}, {4.5f, 1.2f}, {2.0f, 1.0f}, {3.5f, 1.6f}}),
        Map({{0, 1.4f}, {5.0f, 1.0f}, {2.5f, 0.9f}, {4.0f, 1.0f}, {3.0f, 0.9f}, {2.2f, 1.6f}}),
    };
    // Each repeat map starts and ends on a platform 1.4 wide, with landings of 0.8 to 1.0 between.
    data.dictRepeatLevels[SC_TypeLevel::TAP] = {
        Map({{0, 1.4f}, {3.5f, 1.0f}, {4.5f, 0.9f}, {2.5f, 1.0f}, {3.8f, 1.4f}}),
        Map({{0, 1.4f}, {2.2f, 0.9f}, {5.0f, 1.0f}, {3.2f, 0.8f}, {4.2f, 1.4f}}),
        Map({{0, 1.4f}, {4.8f, 1.0f}, {2.8f, 0.8f}, {3.6f, 1.0f}, {2.4f, 0.9f}, {4.0f, 1.4f}}),
    };
    // Voice: a shout grows the bridge less evenly, so landings stay wider.
    data.dictLevels[SC_TypeLevel::VOICE] = {
        Map({{0, 2.0f}, {2.0f, 2.4f}, {2.2f, 2.2f}}),
        Map({{0, 2.0f}, {2.5f, 2.2f}, {2.8f, 2.0f}}),
        Map({{0, 2.0f}, {3.0f, 2.0f}, {2.2f, 1.8f}, {3.0f, 2.0f}}),
        Map({{0, 1.8f}, {3.5f, 1.8f}, {2.5f, 1.6f}, {3.2f, 1.8f}}),
        Map({{0, 1.8f}, {4.0f, 1.6f}, {3.0f, 1.6f}, {2.4f, 1.4f}, {3.5f, 1.8f}}),
        Map({{0, 1.6f}, {4.5f, 1.4f}, {2.6f, 1.4f}, {3.8f, 1.2f}, {3.0f, 1.8f}}),
    };
    // Here the ends are 1.8 wide and the landings between them 1.4 to 1.6.
    data.dictRepeatLevels[SC_TypeLevel::VOICE] = {
        Map({{0, 1.8f}, {3.2f, 1.6f}, {4.0f, 1.4f}, {2.6f, 1.8f}}),
        Map({{0, 1.8f}, {2.6f, 1.4f}, {4.2f, 1.6f}, {3.4f, 1.8f}}),
        Map({{0, 1.8f}, {4.4f, 1.6f}, {2.8f, 1.4f}, {3.6f, 1.4f}, {3.0f, 1.8f}}),
    };
    return data;
}

}  // namespace Quillo::Minigame::StickBridge
