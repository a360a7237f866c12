/*
 * Keeps the player's level, experience and received rewards under fixed text keys in the running
 * engine's store. Experience is limited to its range on reading, so the setters pass on whatever
 * they are given.
 */
#include "core/data/PlayerLevelDataManager.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/storage/PreferenceStore.h"

namespace Quillo::Minigame::UserLevel {
namespace {

engine::PreferenceStore& Prefs() {
    return engine::Engine::Current()->prefs();
}

// The level number sits inside the key, giving each level its own entry: level 4 becomes
// _REWARD_4_RECEIVED_.
std::string RewardKey(int level) {
    return "_REWARD_" + std::to_string(level) + "_RECEIVED_";
}

}  // namespace

int PlayerLevelDataManager::GetLevel() {
    return Prefs().GetCount("_PLAYER_LEVEL_CURRENT_LEVEL");
}
void PlayerLevelDataManager::SetLevel(int level) {
    Prefs().SetInt("_PLAYER_LEVEL_CURRENT_LEVEL", level);
}
float PlayerLevelDataManager::GetCurrentExp() {
    return Prefs().GetFloatInRange("_PLAYER_LEVEL_CURRENT_EXP_", 0.0f, 0.0f, kMaxCurrentExp);
}
void PlayerLevelDataManager::SetCurrentExp(float exp) {
    Prefs().SetFloat("_PLAYER_LEVEL_CURRENT_EXP_", exp);
}
float PlayerLevelDataManager::GetTotalExp() {
    // With nothing saved the total reads as 1, whereas the experience inside the level starts at
    // 0.
    return Prefs().GetFloatInRange("_PLAYER_LEVEL_TOTAL_EXP_", 1.0f, 0.0f, kMaxTotalExp);
}
void PlayerLevelDataManager::SetTotalExp(float exp) {
    Prefs().SetFloat("_PLAYER_LEVEL_TOTAL_EXP_", exp);
}
bool PlayerLevelDataManager::IsRewardReceived(int level) {
    return Prefs().GetInt(RewardKey(level), 0) == 1;
}
void PlayerLevelDataManager::SetRewardReceived(int level) {
    Prefs().SetInt(RewardKey(level), 1);
}

}  // namespace Quillo::Minigame::UserLevel
