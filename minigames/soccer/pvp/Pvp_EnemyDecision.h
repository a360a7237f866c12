#pragma once

#include "engine/core/Math.h"
#include "minigames/soccer/pvp/D_ConfigAI.h"

namespace engine {
class Random;
}

namespace Pelican::VintorSoccer {

enum class TypePvpEnemyBooster : int { GROW_SIZE = 0, SHRINK_GOAL = 1 };

// How the computer footballer aims a kick: the elevation angle, whether it aims at the player kicker or
// beside it, and the launch speed that carries the ball there.
class Pvp_EnemyDecision {
public:
    static constexpr float kMaxVelocity = 20.0f;

    D_ConfigAI dataAI;
    int numberOfWins = 0;  // the player's stored match wins; they select the accuracy tier
    int shotOnTargetCount = 0;
    bool isOnTarget = false;
    float currentVelocity = 0.0f;
    engine::Vector3 direction, targetPos, finalTarget;

    // A new match: the tier follows the player's stored match wins, the same count the booster chance reads.
    void StartMatch(int storedWins) {
        numberOfWins = storedWins;
        shotOnTargetCount = 0;
    }

    // Draws angle, aim and speed for a kick from `shootPoint` at the player kicker standing at `playerPos`.
    void CalculateShootInfo(engine::Vector3 shootPoint, engine::Vector3 playerPos, float gravity,
                            engine::Random& random);
    void DecideOnTarget(engine::Vector3 playerPos, engine::Random& random);
    bool IsShotOnTarget(engine::Random& random);
    int AccuracyTier() const;
    void SetTargetWithPos(engine::Vector3 shootPoint, engine::Vector3 target, float angleDegrees,
                          float gravity);

    // Launch speed for a ball aimed at a point `distance` away and `dy` above at `angleDegrees`, capped at
    // 20 (also when no real speed reaches the point).
    static float LaunchVelocity(float distance, float dy, float angleDegrees, float gravity);

    // Whether the opponent switches on a booster this turn, and which: none before the player's first won
    // match or while one is active; then min(5 x wins, 30) percent, 30 percent of those shrink the goal.
    static bool IsUsingBooster(int storedWins, bool anyBoosterActive, engine::Random& random,
                               TypePvpEnemyBooster& type);
};

}  // namespace Pelican::VintorSoccer
