#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace TobiRK::Minigame::CutDress {

// The dress-cutting game's saved values: unlocked levels, the highest one, each level's best score, the
// tutorial flag and the level last started.
class CutDressProgress : public engine::Component {
public:
    const std::string KEY_PREFIX = "CutDress_LevelUnlocked_";
    const std::string KEY_MAX_UNLOCK = "CutDress_MaxUnlocked";
    const std::string KEY_HIGHSCORE_PREFIX = "CutDress_Highscore_New_";
    const std::string KEY_TUT = "CutDress_Tut";
    const std::string LEVEL_IS_PLAYING = "CUT_DRESS_LVL_NOW";

    // The running level's number for its best-score key.
    int levelSTT = 0;

    bool IsUnlocked(int levelIndex, bool defaultUnlockedFirst);
    void Unlock(int levelIndex);
    int GetHighscore() const;
    // Stores the score only when it beats the best.
    void SetHighscore(int score);
    bool IsTutDone() const;
    void SetTutDone(int value);
    int GetLevelIsPlaying() const;
    void SetLevelIsPlaying(int index);
    int GetMaxUnlockedLevel() const;

private:
    std::string Numbered(const std::string& prefix, int n) const;
};

}  // namespace TobiRK::Minigame::CutDress
