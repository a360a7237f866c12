/*
 * Holds the player's level and experience in memory and writes changes through to
 * PlayerLevelDataManager. Values are loaded once, by InitSingleton or Start, whichever runs first.
 * AddExp saves the experience itself, while the level is saved by a listener that Start puts on
 * OnLevelUp, so Start must have run before a level-up can be stored.
 */
#include "hub/level/PlayerLevelController.h"

#include <cmath>
#include <string>

#include "core/data/PlayerLevelDataManager.h"
#include "engine/core/Log.h"
#include "engine/scene/Object.h"
#include "hub/data/HubTables.h"
#include "services/analytics/Analytics.h"

namespace Quillo::Minigame::UserLevel {
namespace {
engine::Ref<PlayerLevelController> g_playerLevelController;
}

PlayerLevelController* PlayerLevelController::Instance() {
    return g_playerLevelController.get();
}

const D_PlayerLevel* PlayerLevelController::DefaultTable() {
    return &HubTables::PlayerLevel();
}

void PlayerLevelController::InitSingleton() {
    if (isInit) return;
    isInit = true;
    g_playerLevelController = this;
    LoadStored();
}

// The guard matters because both InitSingleton and Start call this: a second load would overwrite
// values changed in memory since the first.
void PlayerLevelController::LoadStored() {
    if (loaded_) return;
    loaded_ = true;
    currentLevel = PlayerLevelDataManager::GetLevel();
    currentExp = PlayerLevelDataManager::GetCurrentExp();
}

void PlayerLevelController::Start() {
    LoadStored();
    OnLevelUp.Add([](int level) { PlayerLevelDataManager::SetLevel(level); });
    // Analytics gets the level as the player sees it: stored level 4 is reported as "5".
    OnLevelUp.Add([](int level) { Analytics::SetLevelReach(std::to_string(level + 1)); });
}

void PlayerLevelController::OnDestroy() {
    // A second controller that never became the instance must not clear the reference to the real
    // one.
    if (g_playerLevelController.get() == this) g_playerLevelController = nullptr;
}

bool PlayerLevelController::IsMaxLevel() const {
    // Without a table the limit of a default-constructed one applies. The limit is compared with
    // the 0-based level: a limit of 50 is met at stored level 50, displayed as 51.
    float maxLevel = dataPlayerLevel ? dataPlayerLevel->maxLevel : D_PlayerLevel{}.maxLevel;
    return maxLevel <= static_cast<float>(currentLevel);
}

void PlayerLevelController::AddExp(float amount, int& numberOfLevelUp) {
    numberOfLevelUp = 0;
    // An infinite amount would keep the loop below from ending, and NaN would spoil the stored
    // experience for good.
    if (!std::isfinite(amount) || std::fabs(amount) > kMaxAward) {
        engine::Log::Error("Player level: an experience award of " + std::to_string(amount) +
                           " is refused; the experience stays at " + std::to_string(currentExp));
        return;
    }
    currentExp += amount;
    int count = 0;
    // With 30 points and an award of 250 the sum 280 goes to 180 and then 80, giving two level-ups
    // and 80 points left.
    while (currentExp >= kExpPerLevel) {
        currentExp -= kExpPerLevel;
        PlayerLevelDataManager::SetCurrentExp(currentExp);
        ++count;
    }
    PlayerLevelDataManager::SetCurrentExp(currentExp);
    numberOfLevelUp = count;
    // Levels rise one at a time so that listeners hear of each one: two level-ups from level 4
    // raise the event with 5 and then 6.
    for (int i = 0; i < count; ++i) {
        ++currentLevel;
        OnLevelUp.Invoke(currentLevel);
    }
}

void PlayerLevelController::IncreaseLevel() {
    ++currentLevel;
    OnLevelUp.Invoke(currentLevel);
}

bool PlayerLevelController::IsHaveRewards(int level, const std::vector<DataLevelReward>*& rewards) const {
    rewards = nullptr;
    if (!dataPlayerLevel || !dataPlayerLevel->IsLevelHaveRewards(level)) return false;
    // The caller gets a pointer into the table, not a copy; it stays null when the answer is
    // false.
    rewards = &dataPlayerLevel->GetLevelRewards(level);
    return true;
}

}  // namespace Quillo::Minigame::UserLevel
