/*
 * Keeps the player's level progress: the current level type, a display level, a win count and one
 * LevelTypeInfo per type. The changing methods update the fields and then call Save, which hands
 * the record to PlayerDataManager to be written as text. LevelConstraint supplies the scene
 * positions and level counts, and has to be set after loading because it is not among the saved
 * fields.
 */
#include "core/data/PelicanDataLevel.h"

#include <climits>
#include <string>

#include "core/data/PlayerDataManager.h"
#include "core/data/SaveStep.h"
#include "engine/core/Log.h"

namespace Pelican {

PelicanDataLevel::PelicanDataLevel() {
    for (int t = 0; t < kLevelTypeCount; ++t) {
        auto type = static_cast<LevelType>(t);
        // The type's name is the map key and so part of the saved text. The leading :: is needed
        // because the member ToString hides the free function.
        levelTypesIndex[std::string(::ToString(type))] = LevelTypeInfo(type);
    }
}

LevelConstraint& PelicanDataLevel::GetLevelConstraint() {
    if (!levelConstraint_) {
        engine::Log::Error("levelConstraint is not set, using default values!");
        // The default constraint has no start indexes, so with it GetBuildIndex answers -1.
        levelConstraint_ = std::make_shared<LevelConstraint>();
    }
    return *levelConstraint_;
}

std::map<std::string, LevelTypeInfo>& PelicanDataLevel::LevelTypesIndex() {
    // Only the number of entries is tested, so a complete map costs no name lookups; entries
    // already there keep their progress.
    if (levelTypesIndex.size() < static_cast<size_t>(kLevelTypeCount)) {
        for (int t = 0; t < kLevelTypeCount; ++t) {
            auto type = static_cast<LevelType>(t);
            std::string name(::ToString(type));
            if (!levelTypesIndex.count(name)) levelTypesIndex[name] = LevelTypeInfo(type);
        }
    }
    return levelTypesIndex;
}

LevelTypeInfo& PelicanDataLevel::Info(LevelType type) {
    auto& map = LevelTypesIndex();
    std::string name(::ToString(type));
    auto it = map.find(name);
    // The size test in LevelTypesIndex counts entries, not names, so a map filled up by an unknown
    // name can still lack this type. The entry is added here so that a valid reference can be
    // returned.
    if (it == map.end()) it = map.emplace(name, LevelTypeInfo(type)).first;
    return it->second;
}

namespace {

bool Clamp(int& value, int low, int high, const std::string& what) {
    if (value >= low && value <= high) return true;
    engine::Log::Error("DataLevel: " + what + " " + std::to_string(value) + " is out of range; set to " +
                       std::to_string(value < low ? low : high));
    value = value < low ? low : high;
    return false;
}

bool ClampType(LevelType& type, const std::string& what) {
    int value = static_cast<int>(type);
    if (value >= 0 && value < kLevelTypeCount) return true;
    engine::Log::Error("DataLevel: " + what + " " + std::to_string(value) +
                       " is no level type; set to Normal");
    type = LevelType::Normal;
    return false;
}

}  // namespace

bool PelicanDataLevel::ClampLoaded() {
    bool ok = ClampType(levelType, "levelType");
    // The check stands before && ok so that it runs even after an earlier one has failed; the
    // other way round, the first bad number would leave the later ones unrepaired.
    ok = Clamp(displayLevel, 1, kMaxCount, "displayLevel") && ok;
    ok = Clamp(numberOfWins, 0, kMaxCount, "numberOfWins") && ok;
    for (auto& [name, info] : levelTypesIndex) {
        ok = ClampType(info.levelType, name + ".levelType") && ok;
        ok = Clamp(info.currentLevel, 1, kMaxCount, name + ".currentLevel") && ok;
        // INT_MIN is the starting value for a type whose level was never raised, so it is left
        // alone and not logged as damage.
        if (info.maxLevel != INT_MIN) ok = Clamp(info.maxLevel, 1, kMaxCount, name + ".maxLevel") && ok;
    }
    return ok;
}

LevelType PelicanDataLevel::NextType(LevelType type) {
    // The last type is followed by type 0.
    return static_cast<LevelType>((static_cast<int>(type) + 1) % kLevelTypeCount);
}

int PelicanDataLevel::GetCurrentLevel() {
    return Info(levelType).currentLevel;
}

void PelicanDataLevel::SetIsKeyCollected(bool value) {
    isKeyCollected = value;
    Save();
}

void PelicanDataLevel::SetLevel(LevelType type, bool increment) {
    // The type passed in is advanced, not the one current until now.
    if (increment) Info(type).IncreaseLevel(GetLevelConstraint());
    levelType = type;
    Save();
}

void PelicanDataLevel::SetLevel(LevelType type, int level) {
    Info(type).SetLevel(level, GetLevelConstraint());
    levelType = type;
    Save();
}

void PelicanDataLevel::SetLevel(int buildIndex) {
    LevelConstraint& c = GetLevelConstraint();
    auto type = static_cast<LevelType>(c.GetLevelTypeFromBuildIndex(buildIndex));
    int level = buildIndex - c.GetStartIndex(type);
    SetLevel(type, level);
}

void PelicanDataLevel::SetLevel(LevelType type) {
    levelType = type;
    Save();
}

int PelicanDataLevel::GetBuildIndex() {
    LevelConstraint& c = GetLevelConstraint();
    int start = c.GetStartIndex(levelType);
    if (start <= 0) {
        // A type without a start index above 0 is skipped once, in favour of the next. This
        // changes levelType in memory without saving it, and GetCurrentLevel below then reads the
        // new type's level.
        levelType = NextType(levelType);
        start = c.GetStartIndex(levelType);
        if (start <= 0) return -1;
    }
    // Levels count from 1, so start 10 and level 3 give scene 12. The sum is made in 64 bits so
    // that it can be compared with INT_MAX before narrowing.
    long long index = static_cast<long long>(start) + GetCurrentLevel() - 1;
    return index > INT_MAX ? -1 : static_cast<int>(index);
}

void PelicanDataLevel::IncreaseLevel() {
    // The record is written twice on the way (the raised level, then the next type); one step keeps a kill
    // between them from leaving the level raised on the old type.
    SaveStep::Run("Level record", [&] {
        if (displayLevel < kMaxCount) displayLevel += 1;
        // The key belongs to the level just finished, so the next one starts without it.
        isKeyCollected = false;
        Save();
        levelType = NextType(levelType);
        Save();
    });
}

void PelicanDataLevel::IncreaseWins() {
    SaveStep::Run("Level record", [&] {
        if (numberOfWins < kMaxCount) numberOfWins += 1;
        isKeyCollected = false;
        Save();
        Save();
    });
}

void PelicanDataLevel::Save() {
    // Without a live PlayerDataManager the change stays in memory only.
    if (PlayerDataManager* store = PlayerDataManager::Instance()) store->SetDataLevel(*this);
}

std::string PelicanDataLevel::ToString() {
    return "level: " + std::to_string(GetCurrentLevel()) +
           ", levelType: " + std::string(::ToString(levelType));
}

}  // namespace Pelican
