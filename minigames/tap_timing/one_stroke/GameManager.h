#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Math.h"
#include "minigames/tap_timing/one_stroke/OneLineTypes.h"

namespace engine {
class Engine;
}

namespace OnelineGame {

// The one-stroke puzzle's state for the whole run of the app: it survives leaving and entering the
// minigame. It also reads the packed level texts (with a cache) and keeps the progress records.
class GameManager : public engine::EngineSystem {
public:
    // The room's data folder, where the level texts lie under "Data/<game>/<pack>/Level_<n>".
    static constexpr const char* kDataFolder = "minigames/tap_timing/one_stroke/data";
    static constexpr const char* kDefaultGameName = "OneLine";

    // The state of the app run of this engine (created on first use).
    static GameManager& Of(engine::Engine& engine);

    int currentGameColorModeID = 0;
    std::string currentGameName = kDefaultGameName;
    std::map<std::string, GameDataModule> GameData;
    GameDataModule* currentGameData = nullptr;
    std::string currentPackName = PackName(PackType::Beginner);
    PackType currentPackType = PackType::Beginner;
    int currentLevel = 1;
    std::map<std::string, DataSaveModule> dataSaveDict;
    GameTypeModule currentGameType;
    LevelPackModule currentPackModule;
    GameState gameState = GameState::SELECT_GAME;

    // Makes the cache of that game current, creating it when absent.
    void LoadGameData(const std::string& gameName);
    // The text of a level of the current game: from the cache, else read once from the packed resource.
    // A missing or malformed text is logged and answers the empty text; nothing is cached then.
    std::string LoadLevel(const std::string& packName, int level);
    // Registers the saved progress of currentGameName unless a record is in memory already; an empty or
    // unreadable text gives an empty record, which is saved at once.
    void LoadDataSave();
    // Writes the record of currentGameName under the game's name.
    void SaveData();
    // The catalogue entry of that name, or null.
    const GameTypeModule* GetGameConfigByName(const std::string& gameName) const;
    // The won list of the current game and the current pack (the type argument does not take part).
    void GetListLevelPassed(PackType type, std::vector<int>& list);
    // Adds the level to the current game's won list of the current pack unless it is there, and saves.
    void MarkWon(int level);
    // How many distinct levels 1..levelsCount the list holds (levels of the random continuation past the
    // pack's end do not count).
    static int WonWithin(const std::vector<int>& list, int levelsCount);
    // The resource path of a level text.
    static std::string LevelPath(const std::string& gameName, const std::string& packName, int level);

    static std::string ToJson(const DataSaveModule& record);
    static std::optional<DataSaveModule> FromJson(const std::string& text);
    // Each of red, green and blue less 30/255 (0 at 20/255 or below); alpha unchanged; not clamped.
    static engine::Color GetDarkColor(engine::Color color);

private:
    engine::Engine* engine_ = nullptr;
};

}  // namespace OnelineGame
