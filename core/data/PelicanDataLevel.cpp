#include "core/data/PelicanDataLevel.h"

#include "core/data/PlayerDataManager.h"
#include "engine/core/Log.h"

namespace Pelican {

PelicanDataLevel::PelicanDataLevel() {
    for (int t = 0; t < kLevelTypeCount; ++t) {
        auto type = static_cast<LevelType>(t);
        levelTypesIndex[std::string(::ToString(type))] = LevelTypeInfo(type);
    }
}

LevelConstraint& PelicanDataLevel::GetLevelConstraint() {
    if (!levelConstraint_) {
        engine::Log::Error("levelConstraint is not set, using default values!");
        levelConstraint_ = std::make_shared<LevelConstraint>();
    }
    return *levelConstraint_;
}

std::map<std::string, LevelTypeInfo>& PelicanDataLevel::LevelTypesIndex() {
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
    if (it == map.end()) it = map.emplace(name, LevelTypeInfo(type)).first;
    return it->second;
}

LevelType PelicanDataLevel::NextType(LevelType type) {
    return static_cast<LevelType>((static_cast<int>(type) + 1) % kLevelTypeCount);
}

int PelicanDataLevel::GetCurrentLevel() { return Info(levelType).currentLevel; }

void PelicanDataLevel::SetIsKeyCollected(bool value) {
    isKeyCollected = value;
    Save();
}

void PelicanDataLevel::SetLevel(LevelType type, bool increment) {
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
        levelType = NextType(levelType);
        start = c.GetStartIndex(levelType);
        if (start <= 0) return -1;
    }
    return start + GetCurrentLevel() - 1;
}

void PelicanDataLevel::IncreaseLevel() {
    displayLevel += 1;
    isKeyCollected = false;
    Save();
    levelType = NextType(levelType);
    Save();
}

void PelicanDataLevel::IncreaseWins() {
    numberOfWins += 1;
    isKeyCollected = false;
    Save();
    Save();
}

void PelicanDataLevel::Save() {
    if (PlayerDataManager* store = PlayerDataManager::Instance()) store->SetDataLevel(*this);
}

std::string PelicanDataLevel::ToString() {
    return "level: " + std::to_string(GetCurrentLevel()) + ", levelType: " + std::string(::ToString(levelType));
}

}  // namespace Pelican
