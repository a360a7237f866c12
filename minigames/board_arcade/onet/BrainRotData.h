#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace Onet {

// The songs of the brainrot theme's characters, looked up by the upper-case character name.
struct BrainRotCharacter {
    std::string name;
    engine::AudioClipRef songChar;
};

struct BrainRotData {
    std::vector<BrainRotCharacter> characters;

    // The first character's song whose name equals `name` exactly; null when none does.
    engine::AudioClipRef GetBrainRotSound(const std::string& name) const {
        for (const auto& c : characters)
            if (c.name == name) return c.songChar;
        return nullptr;
    }
};

}  // namespace Onet
