#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Minigame::MergeBrainrot {

// A piece's type; the template of type t is at index t - 1 of a theme's template list.
enum class FruitType : uint8_t {
    One = 1,
    Two = 2,
    Three = 3,
    Four = 4,
    Five = 5,
    Six = 6,
    Seven = 7,
    Eight = 8,
    Nine = 9,
    Ten = 10,
    Eleven = 11
};
constexpr int kFruitTypeCount = 11;
// Only the five smallest types are ever dropped.
constexpr int kDroppableTypes = 5;

// Waiting at the drop point, released and falling, landed (or created by a merge).
enum class FruitState : uint8_t { Ready = 1, Dropping = 2, Collision = 3 };

// The manager's game state; 0 before the first start.
enum class GameStateFruit : uint8_t { NONE = 0, LOBBY = 1, INGAME = 2, ENDGAME = 3 };

// The theme a scene runs.
enum class ThemeMerge : uint8_t { Fruit = 0, BrainRot = 1 };

// The art kind of a theme row.
enum class ThemeMergeChange : int32_t { LEN = 0, NORMAL = 1 };

enum class TypeBooster : int {
    Delete_Fruit_Small = 0,
    Delete_Fruit_Only_1 = 1,
    Shake_Box = 2,
    UpSize_Fruit = 3
};

// One piece template of a theme: its look, size and points.
struct FruitTemplate {
    FruitType type = FruitType::One;
    std::string label;               // the short name written on the piece
    std::vector<std::string> faces;  // [0] normal, [1] emoji, [2] optional hit face
    float radius = 0.4f;             // world units
    int fruitScore = 1;
    float limitX = 3.8f;  // half-width of the aiming range before the screen factor
    float offset = 1.0f;  // settled scale
};

// One theme row: the eleven templates, the preview pictures of the five droppable types, the box, board and
// button sprites, the voices (index = type of the created piece - 1), the merge effects (index = type - 1),
// the art kind and the name used for analytics.
struct FruitCircleRow {
    std::vector<FruitTemplate> row;
    std::vector<std::string> sprites;
    std::string imageBox;
    std::string Board;
    std::string btn_1;
    std::string btn_2;
    std::vector<std::string> audioClips;
    std::vector<std::string> fxSpawn;
    ThemeMergeChange themeMerge = ThemeMergeChange::NORMAL;
    std::string nameTheme;
};

}  // namespace Minigame::MergeBrainrot
