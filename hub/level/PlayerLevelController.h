#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "hub/level/D_PlayerLevel.h"

namespace Quillo::Minigame::UserLevel {

// The player level and experience, 100 experience points per level, shown as the stored level plus one.
class PlayerLevelController : public engine::Component {
public:
    static PlayerLevelController* Instance();
    static constexpr float kExpPerLevel = 100.0f;
    // The largest award taken at once (a hundred levels); a larger or non-numeric one is refused.
    static constexpr float kMaxAward = 100.0f * kExpPerLevel;

    // The hub's level table unless the scene sets another.
    const D_PlayerLevel* dataPlayerLevel = DefaultTable();
    // Raised with the new 0-based level on every level-up.
    engine::Event<int> OnLevelUp;

    // On the first call makes this object the instance; later calls do nothing.
    void InitSingleton();
    void Start() override;
    void OnDestroy() override;

    int Level() const { return currentLevel; }
    float CurrentExp() const { return currentExp; }
    const D_PlayerLevel* DataPlayerLevel() const { return dataPlayerLevel; }
    int DisplayLevel() const { return currentLevel + 1; }
    bool IsMaxLevel() const;
    float GetExpRequiredToLevelUp() const { return kExpPerLevel; }

    // Adds experience; every full 100 points is one level-up, saved and reported one after the other.
    void AddExp(float amount, int& numberOfLevelUp);
    void IncreaseLevel();
    // The reward list of a level when it has one.
    bool IsHaveRewards(int level, const std::vector<DataLevelReward>*& rewards) const;

private:
    static const D_PlayerLevel* DefaultTable();
    void LoadStored();

    bool isInit = false;
    bool loaded_ = false;
    float currentExp = 0.0f;
    int currentLevel = 0;
};

}  // namespace Quillo::Minigame::UserLevel
