#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "minigames/pets_music/dogwoof/CharacterState.h"
#include "minigames/pets_music/dogwoof/StateSprite.h"

namespace Minigame::DogWoof {

enum class DifficultyLevel { Easy = 0, Normal = 1, Hard = 2, Boss = 3 };

enum class StateGame { None = 0, Play = 1, End = 2 };

// One dog: a computer dog in the level list (with its difficulty) or a player skin. Positions are anchored
// positions: the dog's on the screen, its picture's inside the dog, and the picture's at the end.
struct LevelDogWoof {
    std::string name;  // written under a computer dog
    DifficultyLevel enemyDifficulty = DifficultyLevel::Easy;
    std::vector<StateSprite> stateSprites;
    engine::SpriteRef shadow;         // the ground shadow at the end
    engine::SpriteRef shadowDefault;  // the ground shadow during play
    engine::Vector2 posWin;
    engine::Vector2 posLose;
    engine::Vector2 posActor;
    engine::Vector2 posImageActor;
};

// Bark force, bark duration and rest duration bounds of one difficulty.
struct BarkStats {
    float minBarkForce, maxBarkForce, minBarkDuration, maxBarkDuration, minRestDuration, maxRestDuration;
};

}  // namespace Minigame::DogWoof
