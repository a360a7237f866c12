#pragma once

namespace Minigame::DogWoof {

// The pose of a dog; each pose has its look.
enum class CharacterState { Wait = 0, Idle = 1, Woof = 2, Win = 3, Lose = 4 };

}  // namespace Minigame::DogWoof
