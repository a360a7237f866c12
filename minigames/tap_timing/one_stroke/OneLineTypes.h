#pragma once

#include <map>
#include <string>
#include <vector>

namespace OnelineGame {

// The four level packs, in rising difficulty; the name text is part of keys, paths and the pack list.
enum class PackType { Beginner = 0, Medium = 1, Expert = 2, Master = 3 };
inline constexpr int kPackCount = 4;
// "Beginner", "Medium", "Expert", "Master"; empty for a value outside the enumeration.
const char* PackName(PackType type);
bool IsPackType(int value);

// Which window or phase of the puzzle is active.
enum class GameState {
    SELECT_GAME = 0,
    SELECT_PACK = 1,
    SELECT_LEVEL = 2,
    PLAYING = 3,
    WIN = 4,
    PAUSING = 5
};

// The windows switched by WindowManager.
enum class WindowName {
    GW_GAME_SELECT = 0,
    GW_LEVEL_PACK = 1,
    GW_LEVEL_SELECT = 2,
    GW_GAME_PLAY = 3,
    GW_NEXT_PUZZLE = 4
};

struct LevelPackModule {
    PackType packType = PackType::Beginner;
    int LevelsCount = 0;  // authored levels of the pack
};

struct GameTypeModule {
    std::string gameLogo;                     // sprite name
    std::string gameName;                     // key of the saved progress and folder of the level texts
    std::string gameNameShow;                 // shown to the player
    std::vector<LevelPackModule> levelPacks;  // entry i is the pack whose PackType value is i
};

// The game catalogue.
struct GameTypeConfig {
    std::vector<GameTypeModule> listGames;
};

// Level texts of one game read so far: pack name -> level number -> text.
struct GameDataModule {
    std::string gameName;
    std::map<std::string, std::map<int, std::string>> Data;
};

// The levels won per pack, each at most once.
struct DataSaveModule {
    std::vector<int> beginner;
    std::vector<int> medium;
    std::vector<int> expert;
    std::vector<int> master;

    // The list of a pack; null for a value outside the enumeration.
    std::vector<int>* List(PackType type);
    const std::vector<int>* List(PackType type) const;
};

}  // namespace OnelineGame
