#pragma once

#include <functional>

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

namespace engine {
class SceneObject;
}
namespace Challenge {
class ChallengeGame;
}

namespace Challenge::DrawLine {

class LevelController;

// Plays the circle levels in a fixed cycle of twelve: builds the saved level, decides the result when its
// pour ends and moves the saved level on after a win.
class LevelManagerDraw : public engine::Component {
public:
    static constexpr int kLevelCount = 12;
    static constexpr const char* kLevelKey = "currentLevelDraw";
    static inline engine::Ref<LevelManagerDraw> Ins;

    engine::Ref<ChallengeGame> game;
    // Builds the level of this 0-based index under the parent.
    std::function<LevelController*(engine::SceneObject* parent, int index)> buildLevel;
    engine::Ref<LevelController> currentLevel;
    bool isChallenge = false;
    bool isTimeOut = false;
    int currentLvl = 1;

    void Start() override;
    void OnDestroy() override;
    void OnTimeOut();
    void OnDrawDone();
    void StopCountdown();
    // The level after `level` in the cycle of twelve.
    static int NextLevel(int level) { return level >= kLevelCount ? 1 : level + 1; }
    int LoadCurrentLevel() const;
    void SaveLevel(int level);

private:
    engine::Routine ResultAfter(float seconds);
};

}  // namespace Challenge::DrawLine
