#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/SharedEnums.h"
#include "core/data/LevelConstraint.h"
#include "core/data/LevelTypeInfo.h"

namespace Pelican {

// The saved level progress, written as JSON text under "DataLevel".
class PelicanDataLevel {
public:
    PelicanDataLevel();

    // The constraint; a record without one logs an error and falls back to a default constraint.
    LevelConstraint& GetLevelConstraint();
    void SetLevelConstraint(const LevelConstraint& c) {
        levelConstraint_ = std::make_shared<LevelConstraint>(c);
    }

    LevelType GetLevelType() const { return levelType; }
    int DisplayLevel() const { return displayLevel; }
    int GetCurrentLevel();
    int GetNumberOfWins() const { return numberOfWins; }
    bool IsKeyCollected() const { return isKeyCollected; }
    void SetIsKeyCollected(bool value);

    void SetLevel(LevelType type, bool increment);
    void SetLevel(LevelType type, int level);
    void SetLevel(int buildIndex);
    void SetLevel(LevelType type);
    int GetBuildIndex();
    void IncreaseLevel();
    void IncreaseWins();
    void Save();
    std::string ToString();

    // Highest level, win count or per-type level a record may hold; saved numbers beyond it are damage.
    static constexpr int kMaxCount = 1000000;
    // Brings numbers read from a saved record into range (an unknown level type becomes Normal, counts
    // are clamped to 1 or 0 .. kMaxCount), logging each one changed. True when nothing had to change.
    bool ClampLoaded();

    // Progress per type, completed with fresh entries for types added after the record was saved.
    std::map<std::string, LevelTypeInfo>& LevelTypesIndex();

    template <class V>
    void Fields(V& v) {
        v("levelType", levelType);
        v("displayLevel", displayLevel);
        v("isKeyCollected", isKeyCollected);
        v("levelTypesIndex", levelTypesIndex);
        v("numberOfWins", numberOfWins);
    }

    LevelType levelType = LevelType::Normal;
    int displayLevel = 1;
    bool isKeyCollected = false;
    std::map<std::string, LevelTypeInfo> levelTypesIndex;
    int numberOfWins = 0;
    std::vector<int> loopLevels;

private:
    LevelTypeInfo& Info(LevelType type);
    static LevelType NextType(LevelType type);
    std::shared_ptr<LevelConstraint> levelConstraint_;
};

}  // namespace Pelican
