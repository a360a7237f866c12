#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace Minigame::Prediction {

// Which prediction levels the player has unlocked, one saved flag per level index.
class PredictionProgress : public engine::Component {
public:
    static constexpr const char* kUnlockedPrefix = "Prediction_LevelUnlocked_";
    static constexpr const char* kMaxUnlockedKey = "Prediction_MaxUnlocked";

    static std::string UnlockedKey(int levelIndex);
    // The second argument is kept for callers; the saved flag alone decides.
    bool IsUnlocked(int levelIndex, bool defaultUnlockedFirst = false) const;
    void Unlock(int levelIndex);
    int GetMaxUnlockedLevel() const;
};

}  // namespace Minigame::Prediction
