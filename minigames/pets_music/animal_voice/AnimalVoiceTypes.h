#pragma once

#include <string>
#include <vector>

#include "engine/render/Sprite.h"

namespace Minigame::AnimalVoice {

struct AnimalData {
    std::string displayName;
    engine::SpriteRef sprite;
};

// One set of animals; levels take the themes in turn.
struct ThemeData {
    std::string themeName;
    std::vector<AnimalData> animals;
};

}  // namespace Minigame::AnimalVoice
