#pragma once

#include <string>
#include <vector>

#include "core/data/TypeUnlock.h"

namespace Minigame::Prediction {

// The toy a level plays.
enum class TypeFilter : int { Normal = 0, Blessing = 1, Month = 2, Ricochet = 3 };
// What a barrier hit does to the value the bouncing-ball toy shows.
enum class ModePoint : int { NumberPlus = 0, NumberSub = 1, String = 2, Image = 3 };
// How the blessing cards start: flipping over, or shuffling pictures without a flip.
enum class TypeAnimStartBlessing : int { Rotat = 0, SwapImage = 1 };

// A list of sprite names (the possible blessings of one card).
struct SpriteGroup {
    std::vector<std::string> sprite;
};

// The word a picture stands for, written under it: the part of its name after the first underscore, up to
// the next ("Bless_Love_heart" reads "LOVE"); the scene's own pictures ("Prediction_...") read nothing.
std::string DisplayWord(const std::string& spriteName);

}  // namespace Minigame::Prediction
