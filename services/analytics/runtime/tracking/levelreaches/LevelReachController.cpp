/*
 * Keeps the highest level in the preference store. UpdateLevel is the guarded way to raise it,
 * while SetLevelReach writes whatever it is given, even a lower level.
 */
#include "services/analytics/runtime/tracking/levelreaches/LevelReachController.h"

#include "engine/storage/PreferenceStore.h"
#include "services/analytics/runtime/RuntimePlatform.h"

namespace Corvid::Analytics::Runtime::Tracking::LevelReaches {

int LevelReachController::LevelReach() {
    return RuntimePlatform::Prefs().GetInt(LEVEL_REACH_KEY, 1);
}

void LevelReachController::SetLevelReach(int level) {
    RuntimePlatform::Prefs().SetInt(LEVEL_REACH_KEY, level);
}

bool LevelReachController::UpdateLevel(int next) {
    // On a fresh store the level reads as 1, so UpdateLevel(1) returns false and writes nothing.
    if (LevelReach() >= next) return false;
    SetLevelReach(next);
    return true;
}

}  // namespace Corvid::Analytics::Runtime::Tracking::LevelReaches
