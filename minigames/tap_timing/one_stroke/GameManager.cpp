/*
 * Keeps the puzzle's app-wide state: the current selection, a cache of level texts per game and a
 * progress record per game. Level texts are read from the resources, checked by ParseLevelText and
 * only then cached. Progress travels between dataSaveDict and the preference store as JSON, under
 * the game's name. Most operations act on currentGameName and currentPackType instead of taking
 * them as arguments, so callers set those first. Of must hand out the object, because it supplies
 * the engine pointer that reading and saving use.
 */
#include "minigames/tap_timing/one_stroke/GameManager.h"

#include <algorithm>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/storage/Json.h"
#include "engine/storage/PreferenceStore.h"
#include "minigames/tap_timing/one_stroke/GameDefine.h"
#include "minigames/tap_timing/one_stroke/LevelText.h"

namespace OnelineGame {

GameManager& GameManager::Of(engine::Engine& engine) {
    GameManager& state = engine.System<GameManager>();
    // A null engine pointer marks the first use, so the data folder is registered once however
    // often Of is called.
    if (!state.engine_) {
        state.engine_ = &engine;
        engine.resources().AddRoomFolder(kDataFolder);
    }
    return state;
}

void GameManager::LoadGameData(const std::string& gameName) {
    auto [at, added] = GameData.try_emplace(gameName);
    if (added) at->second.gameName = gameName;
    // A std::map keeps its elements in place when others are added, so this pointer stays valid as
    // more games are loaded. Erasing the current game's entry would leave it dangling.
    currentGameData = &at->second;
}

std::string GameManager::LevelPath(const std::string& gameName, const std::string& packName, int level) {
    return std::string("Data/").append(gameName).append("/").append(packName).append("/Level_").append(
        std::to_string(level));
}

std::string GameManager::LoadLevel(const std::string& packName, int level) {
    if (!currentGameData) LoadGameData(currentGameName);
    // This creates the pack's map when absent, but a level enters it only after passing both
    // checks below, so a failed level is read again on the next call.
    auto& pack = currentGameData->Data[packName];
    if (auto hit = pack.find(level); hit != pack.end()) return hit->second;
    std::string path = LevelPath(currentGameData->gameName, packName, level);
    std::optional<std::string> text = engine_->resources().ReadText(path + ".txt");
    if (!text) return {};
    // Every level file ends with its line end; one without it was cut short, and what is left of it may
    // still read as a smaller level.
    if (text->empty() || text->back() != '\n') {
        engine::Log::Error("OneLine: level text '" + path +
                           "' is cut short (it does not end with a line end)");
        return {};
    }
    std::string error;
    // The parse serves only as a check here: the layout is dropped, and the cache holds the raw
    // text.
    if (!ParseLevelText(*text, &error)) {
        engine::Log::Error("OneLine: level text '" + path + "' is malformed (" + error + ")");
        return {};
    }
    pack[level] = *text;
    return *text;
}

// With levels 1 and 2 won in the beginner pack the text is
// {"beginner":[1,2],"medium":[],"expert":[],"master":[]}. The member names must match those
// FromJson looks up, or saved progress would read back as empty lists.
std::string GameManager::ToJson(const DataSaveModule& record) {
    auto list = [](const std::vector<int>& values) {
        std::string out = "[";
        for (size_t i = 0; i < values.size(); ++i) {
            if (i) out += ",";
            out += std::to_string(values[i]);
        }
        return out + "]";
    };
    return std::string("{\"beginner\":")
        .append(list(record.beginner))
        .append(",\"medium\":")
        .append(list(record.medium))
        .append(",\"expert\":")
        .append(list(record.expert))
        .append(",\"master\":")
        .append(list(record.master))
        .append("}");
}

// An absent or null member leaves its list empty, so a record lacking one pack still loads. A
// member of another type, or one element that is not an integer, rejects the whole record.
std::optional<DataSaveModule> GameManager::FromJson(const std::string& text) {
    std::string reason;
    std::optional<engine::Json> parsed = engine::TryParseJson(text, reason);
    if (!parsed || !parsed->is_object()) return std::nullopt;
    const engine::Json& doc = *parsed;
    DataSaveModule record;
    const std::pair<const char*, std::vector<int>*> members[] = {{"beginner", &record.beginner},
                                                                 {"medium", &record.medium},
                                                                 {"expert", &record.expert},
                                                                 {"master", &record.master}};
    for (const auto& [name, list] : members) {
        auto it = doc.find(name);
        if (it == doc.end() || it->is_null()) continue;
        if (!it->is_array()) return std::nullopt;
        for (const auto& v : *it) {
            if (!v.is_number_integer()) return std::nullopt;
            long long n = v.get<long long>();
            // The range is tested on the wide value before narrowing; 4294967297 is refused here,
            // where a plain cast would turn it into 1.
            if (n < INT32_MIN || n > INT32_MAX) return std::nullopt;
            list->push_back(static_cast<int>(n));
        }
    }
    return record;
}

void GameManager::LoadDataSave() {
    std::string text = engine_->prefs().GetString(currentGameName, "");
    std::optional<DataSaveModule> record;
    if (!text.empty()) {
        record = FromJson(text);
        if (!record)
            engine::Log::Error("OneLine: the saved progress of '" + currentGameName +
                               "' cannot be read; it starts empty");
    }
    if (record) {
        // try_emplace leaves an existing record alone, so progress already in memory wins over the
        // stored text when the scene is entered again.
        dataSaveDict.try_emplace(currentGameName, *record);
        return;
    }
    dataSaveDict.try_emplace(currentGameName, DataSaveModule{});
    // This writes the record held in memory, so if one was there already, the store receives that
    // progress and not an empty record.
    SaveData();
}

void GameManager::SaveData() {
    auto it = dataSaveDict.find(currentGameName);
    if (it == dataSaveDict.end()) return;
    engine_->prefs().SetString(currentGameName, ToJson(it->second));
    engine_->prefs().Save();
}

const GameTypeModule* GameManager::GetGameConfigByName(const std::string& gameName) const {
    GameDefine* define = GameDefine::instance;
    if (!define) return nullptr;
    // The result points into the catalogue's own vector and holds only while that list is not
    // changed.
    for (const GameTypeModule& game : define->gameTypeConfig.listGames)
        if (game.gameName == gameName) return &game;
    return nullptr;
}

void GameManager::GetListLevelPassed(PackType, std::vector<int>& list) {
    auto it = dataSaveDict.find(currentGameName);
    if (it == dataSaveDict.end()) return;
    // The caller's list is replaced, not appended to; without a record it keeps its former
    // content.
    if (const std::vector<int>* won = it->second.List(currentPackType)) list = *won;
}

void GameManager::MarkWon(int level) {
    auto it = dataSaveDict.find(currentGameName);
    if (it == dataSaveDict.end()) it = dataSaveDict.try_emplace(currentGameName).first;
    std::vector<int>* won = it->second.List(currentPackType);
    if (!won) return;
    // A replayed level is not added twice, though the record is saved either way.
    if (std::find(won->begin(), won->end(), level) == won->end()) won->push_back(level);
    SaveData();
}

int GameManager::WonWithin(const std::vector<int>& list, int levelsCount) {
    // The set drops repeats: for the list 1, 1, 5, 40 and 32 levels the answer is 2.
    std::set<int> counted;
    for (int level : list)
        if (level >= 1 && level <= levelsCount) counted.insert(level);
    return static_cast<int>(counted.size());
}

engine::Color GameManager::GetDarkColor(engine::Color color) {
    auto dark = [](float channel) {
        // Works on the 0 to 255 scale: a channel of 1.0 becomes 225 / 255, about 0.88.
        float v = 255.0f * channel;
        return v > 20.0f ? (v - 30.0f) / 255.0f : 0.0f;
    };
    return {dark(color.r), dark(color.g), dark(color.b), color.a};
}

}  // namespace OnelineGame
