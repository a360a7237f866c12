#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace Minigame::DogWoof {

// The pose of a dog; each pose has its look.
enum class CharacterState { Wait = 0, Idle = 1, Woof = 2, Win = 3, Lose = 4 };

enum class DifficultyLevel { Easy = 0, Normal = 1, Hard = 2, Boss = 3 };

enum class StateGame { None = 0, Play = 1, End = 2 };

// One dog: a computer dog in the level list (with its difficulty) or a player skin.
struct LevelDogWoof {
    std::string name;
    DifficultyLevel enemyDifficulty = DifficultyLevel::Easy;
    engine::Color color{1, 1, 1, 1};
};

// Bark force, bark duration and rest duration bounds of one difficulty.
struct BarkStats {
    float minBarkForce, maxBarkForce, minBarkDuration, maxBarkDuration, minRestDuration, maxRestDuration;
};

}  // namespace Minigame::DogWoof
