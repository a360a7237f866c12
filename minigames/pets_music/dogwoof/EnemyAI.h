#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Object.h"
#include "minigames/pets_music/dogwoof/DogActor.h"

namespace Minigame::DogWoof {

class BattleManager;

// The computer dog: barks in random bursts of its difficulty's strength and rhythm, resting between them,
// with one woof effect and one red flash every 0.3 to 0.6 s of a bark.
class EnemyAI : public DogActor {
public:
    static constexpr float kWinX = 181;
    static constexpr float kLoseX = 460;

    engine::Ref<BattleManager> battleManager;
    DifficultyLevel currentDifficulty = DifficultyLevel::Easy;
    float maxScaleBonus = 0.5f;
    float pulseTimer = 0.0f;
    float minBarkForce = 30, maxBarkForce = 50;
    float minBarkDuration = 0.4f, maxBarkDuration = 1.0f;
    float minRestDuration = 0.3f, maxRestDuration = 0.7f;
    engine::Vector3 baseScale{1, 1, 1};
    float stateTimer = 0.0f;
    bool isBarking = false;
    float currentTargetForce = 0.0f;
    float currentSmoothForce = 0.0f;
    float forceChangeTimer = 0.0f;
    float minWoofFxInterval = 0.3f;
    float maxWoofFxInterval = 0.6f;
    float pulseSpeed = 18.0f;
    float woofFxTimer = 0.0f;
    bool playWoofImmediately = true;
    // The tutorial bark of level 0 is over.
    bool dogWoofFirstPlay = false;
    engine::Ref<engine::Text> nameLabel;

    // The bark and rest bounds of a difficulty; false for a value outside the table.
    static bool StatsOf(DifficultyLevel level, BarkStats& out);

    void LoadDataEnemy(const LevelDogWoof& level);
    void Init();
    // The woof effect plays only when told: not looping, not on creation, stopped and empty.
    void ConfigureWoofFx();
    void SetupDifficulty();
    void SetNextState();
    void ChangeState(CharacterState newState);
    void SetStats(float forceMin, float forceMax, float barkMin, float barkMax, float restMin, float restMax);
    // Plays the woof effect and the red flash at once at a bark's start, then after each random interval.
    void TryPlayWoofFx();
    // Stops the woof effect emitting; its live particles fly on.
    void StopWoofFx();
    void Update() override;
    void HandleEndGame(bool isWinner);
};

}  // namespace Minigame::DogWoof
