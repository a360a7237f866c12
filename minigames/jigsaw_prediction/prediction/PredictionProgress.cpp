/*
 * Keeps unlock state in the engine's preference store: an integer flag per level index, plus the
 * highest index unlocked so far.
 */
#include "minigames/jigsaw_prediction/prediction/PredictionProgress.h"

#include "engine/core/Engine.h"
#include "engine/storage/PreferenceStore.h"

namespace Minigame::Prediction {

std::string PredictionProgress::UnlockedKey(int levelIndex) {
    std::string key = kUnlockedPrefix;
    key.append(std::to_string(levelIndex));
    return key;
}

bool PredictionProgress::IsUnlocked(int levelIndex, bool) const {
    return engine().prefs().GetInt(UnlockedKey(levelIndex), 0) == 1;
}

void PredictionProgress::Unlock(int levelIndex) {
    engine::PreferenceStore& prefs = engine().prefs();
    prefs.SetInt(UnlockedKey(levelIndex), 1);
    // The maximum only rises: after level 6, unlocking level 2 leaves it at 6. A missing key reads
    // as 0.
    if (prefs.GetInt(kMaxUnlockedKey, 0) < levelIndex) prefs.SetInt(kMaxUnlockedKey, levelIndex);
}

int PredictionProgress::GetMaxUnlockedLevel() const {
    return engine().prefs().GetInt(kMaxUnlockedKey, 0);
}

}  // namespace Minigame::Prediction
