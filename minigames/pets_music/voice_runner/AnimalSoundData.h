#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace Minigame::KirPA {

// The themes of the voice runner.
enum class ASGameMode { Animal = 0, Color = 1, Number = 2, Fruit = 3, Food = 4, CarBrand = 5 };
inline constexpr int kGameModeCount = 6;
const char* ToString(ASGameMode mode);

// How an item is shown: a picture, a number panel or a colour.
enum class SoundDataType { Sprite = 0, Index = 1, Color = 2 };

// One item of a theme: a wall shows it, a gauge slot lists it.
struct AnimalSoundData {
    std::string id;
    SoundDataType dataType = SoundDataType::Sprite;
    std::string sprite;
    bool useId = true;
    bool usePanel = false;
    engine::Color color = engine::Color::white();
    int index = 0;

    bool operator==(const AnimalSoundData& other) const {
        return id == other.id && dataType == other.dataType;
    }
};

// A predefined level: its theme, its walls in order and its gauge from the quietest slot up.
struct AnimalSoundLevel {
    ASGameMode gameMode = ASGameMode::Animal;
    std::vector<AnimalSoundData> levelData;
    std::vector<AnimalSoundData> gaugeData;
};

// A generated level as stored: item indices into its theme's list.
struct LevelData {
    ASGameMode gameMode = ASGameMode::Animal;
    std::vector<int> data;
    std::vector<int> gaugeData;
    bool isDuplicated = false;

    std::string ToJson() const;
    // Null for text that is not such a record (or names a theme that does not exist).
    static std::optional<LevelData> FromJson(const std::string& text);
};

// The authored content: six theme lists and three predefined levels.
const std::map<ASGameMode, std::vector<AnimalSoundData>>& DefaultSoundData();
std::vector<AnimalSoundLevel> DefaultLevels();

}  // namespace Minigame::KirPA
