#pragma once

#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

namespace Minigame::SaveTheCat {

class PhaseController;

enum class LevelMode { Normal = 0, Random = 1 };

struct FloatRange {
    float min = 0;
    float max = 0;
};

struct IntRange {
    int min = 0;
    int max = 0;
};

// One level: a list of scripted phases played in turn, or a random shower of hazards. The level is won
// once everything is spawned and every hazard has left through the kill zone.
class LevelController : public engine::Component {
public:
    LevelMode currentMode = LevelMode::Normal;
    float defaultMoveSpeed = 5.0f;
    std::vector<engine::Ref<PhaseController>> phaseList;

    IntRange totalRandomSpawnsRange{15, 25};
    FloatRange spawnDelayRange{0.5f, 2.0f};
    float spinProbability = 0.5f;
    FloatRange speedRange{5.0f, 9.0f};
    FloatRange slowSpeedRange{2.0f, 4.5f};
    std::optional<engine::Vector2> singleTargetPoint;
    std::vector<int> randomHazards;  // hazard kinds
    std::vector<engine::Vector2> spawnPointsNormal;
    std::vector<engine::Vector2> spawnPointsSlow;

    int activeHazards = 0;
    bool allPhasesSpawned = false;
    int totalRandomSpawns = 0;

    void StartGame();
    void SpawnRandomHazard();
    void RegisterHazard() { activeHazards += 1; }
    void UnregisterHazard();
    void CheckWinCondition();
    // Waits until the summed frame times reach `time`.
    static engine::Routine WaitTime(float time);

private:
    engine::Routine PlayNormalRoutine();
    engine::Routine PlayRandomRoutine();
    bool started_ = false;
};

}  // namespace Minigame::SaveTheCat
