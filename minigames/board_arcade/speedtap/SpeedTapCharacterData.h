#pragma once

#include <vector>

#include "engine/anim/SkeletonData.h"
#include "engine/core/Math.h"

namespace SpeedTap::SamoLD {

enum class SpeedCharacter { Yellow = 0, Green = 1, Robo = 2, Alien = 3, Mon = 4 };

// One character: its figure (whose skins are the faces) and the colour of its trail.
struct SpeedTapCharacter {
    engine::SkeletonDataAsset skeletonDataAsset;
    engine::Color trailColor = engine::Color::white();
};

struct SpeedTapCharacterData {
    std::vector<SpeedTapCharacter> speedTapCharacters;

    // The entry at the number; a number past the list gives the first entry (none for an empty list).
    const SpeedTapCharacter* GetCharacter(SpeedCharacter character) const {
        auto i = static_cast<size_t>(character);
        if (speedTapCharacters.empty()) return nullptr;
        return &speedTapCharacters[i < speedTapCharacters.size() ? i : 0];
    }
};

}  // namespace SpeedTap::SamoLD
