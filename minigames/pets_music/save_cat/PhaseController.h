#pragma once

#include <optional>

#include "engine/core/Math.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

namespace Minigame::SaveTheCat {

class LevelController;

// One scripted wave: after a pause, a number of hazards of one kind from one point towards another.
class PhaseController : public engine::Component {
public:
    int hazardPrefab = -1;  // hazard kind, -1 for none
    std::optional<engine::Vector2> spawnPoint;
    std::optional<engine::Vector2> targetPoint;
    bool isSpinning = false;
    int spawnCount = 1;
    float delayBetweenSpawns = 0.5f;
    float delayFromPreviousPhase = 2.0f;
    engine::Ref<LevelController> level;

    engine::Routine ExecutePhase(float defaultMoveSpeed);
    void SpawnHazard(float speed);
    engine::Routine WaitTime(float time) const;
};

}  // namespace Minigame::SaveTheCat
