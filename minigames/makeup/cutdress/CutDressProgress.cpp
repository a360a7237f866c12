/*
 * Keeps the game's progress as integers in the preference store, with per-level values under a
 * prefix plus a number. A missing key reads as 0, so a fresh store means no best score, the
 * tutorial not done and highest level 0. Best scores go by levelSTT, which has to be set to the
 * running level before they are read or written.
 */
#include "minigames/makeup/cutdress/CutDressProgress.h"

#include <algorithm>

#include "core/data/SaveStep.h"
#include "engine/core/Engine.h"
#include "engine/storage/PreferenceStore.h"

namespace TobiRK::Minigame::CutDress {

std::string CutDressProgress::Numbered(const std::string& prefix, int n) const {
    std::string key(prefix);
    key.append(std::to_string(n));
    return key;
}

bool CutDressProgress::IsUnlocked(int levelIndex, bool defaultUnlockedFirst) {
    engine::PreferenceStore& prefs = engine().prefs();
    std::string key = Numbered(KEY_PREFIX, levelIndex);
    // A stored value wins over the default, so a saved 0 keeps even level 0 locked.
    if (prefs.HasKey(key)) return prefs.GetInt(key, 0) == 1;
    if (levelIndex == 0 && defaultUnlockedFirst) {
        Pelican::SaveStep::Run(prefs, "Cut dress unlock", [&] {
            prefs.SetInt(key, 1);
            // Keeps a higher level already stored: 3 stays 3, a missing value becomes 0.
            prefs.SetInt(KEY_MAX_UNLOCK, std::max(prefs.GetInt(KEY_MAX_UNLOCK, 0), 0));
        });
        return true;
    }
    return false;
}

void CutDressProgress::Unlock(int levelIndex) {
    engine::PreferenceStore& prefs = engine().prefs();
    // The level's unlock and the highest unlocked level are saved as one step.
    Pelican::SaveStep::Run(prefs, "Cut dress unlock", [&] {
        prefs.SetInt(Numbered(KEY_PREFIX, levelIndex), 1);
        // Only raises the value: unlocking level 2 after level 5 leaves 5.
        if (prefs.GetInt(KEY_MAX_UNLOCK, 0) < levelIndex) prefs.SetInt(KEY_MAX_UNLOCK, levelIndex);
    });
}

int CutDressProgress::GetHighscore() const {
    return engine().prefs().GetInt(Numbered(KEY_HIGHSCORE_PREFIX, levelSTT), 0);
}

void CutDressProgress::SetHighscore(int score) {
    if (score > GetHighscore()) engine().prefs().SetInt(Numbered(KEY_HIGHSCORE_PREFIX, levelSTT), score);
}

bool CutDressProgress::IsTutDone() const {
    return engine().prefs().GetInt(KEY_TUT, 0) == 1;
}

void CutDressProgress::SetTutDone(int value) {
    engine().prefs().SetInt(KEY_TUT, value);
}

int CutDressProgress::GetLevelIsPlaying() const {
    return engine().prefs().GetInt(LEVEL_IS_PLAYING, 0);
}

void CutDressProgress::SetLevelIsPlaying(int index) {
    engine().prefs().SetInt(LEVEL_IS_PLAYING, index);
}

int CutDressProgress::GetMaxUnlockedLevel() const {
    return engine().prefs().GetInt(KEY_MAX_UNLOCK, 0);
}

}  // namespace TobiRK::Minigame::CutDress
