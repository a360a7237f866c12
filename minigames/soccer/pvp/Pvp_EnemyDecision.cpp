/*
 * Draws the computer footballer's kick and its booster choice from the win count and random
 * numbers. CalculateShootInfo picks an angle, lets DecideOnTarget choose the player or a point
 * beside it, and then solves for the speed that fits both. The hit count grows during a match and
 * switches the rate list that later shots use, so StartMatch must reset it between matches.
 */
#include "minigames/soccer/pvp/Pvp_EnemyDecision.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"

namespace Pelican::VintorSoccer {

void Pvp_EnemyDecision::CalculateShootInfo(engine::Vector3 shootPoint, engine::Vector3 playerPos,
                                           float gravity, engine::Random& random) {
    float angle = random.Range(dataAI.minAngle, dataAI.maxAngle);
    DecideOnTarget(playerPos, random);
    SetTargetWithPos(shootPoint, finalTarget, angle, gravity);
    float rad = angle * engine::Mathf::Deg2Rad;
    // SetTargetWithPos left the raw offset to the target in direction, so the unit launch vector
    // has to be written after it. At 60 degrees it is about (0.5, 0.87), and a target to the left
    // turns it into (-0.5, 0.87).
    direction = {std::cos(rad), std::sin(rad), 0.0f};
    if (targetPos.x - shootPoint.x < 0.0f) direction.x = -direction.x;
}

void Pvp_EnemyDecision::DecideOnTarget(engine::Vector3 playerPos, engine::Random& random) {
    isOnTarget = IsShotOnTarget(random);
    targetPos = playerPos;
    if (!isOnTarget) {
        int side = random.Range(0, 101);
        float offset = side >= 51 ? random.Range(dataAI.minMissDistance, dataAI.maxMissDistance)
                                  : random.Range(-dataAI.minMissDistance, -dataAI.maxMissDistance);
        targetPos.x += offset;
    }
    finalTarget = targetPos;
}

int Pvp_EnemyDecision::AccuracyTier() const {
    int w = numberOfWins;
    // A negative count lands in the last tier, like one above level4. Each limit belongs to its
    // own tier, and both rate lists need an entry for tiers 0 to 5.
    if (w < 0) return 5;
    if (w <= dataAI.level0) return 0;
    if (w <= dataAI.level1) return 1;
    if (w <= dataAI.level2) return 2;
    if (w <= dataAI.level3) return 3;
    if (w <= dataAI.level4) return 4;
    return 5;
}

bool Pvp_EnemyDecision::IsShotOnTarget(engine::Random& random) {
    int tier = AccuracyTier();
    int rate = shotOnTargetCount > 0 ? dataAI.listRateToLockTargetAfterShotOnTarget[static_cast<size_t>(tier)]
                                     : dataAI.listRateToLockTarget[static_cast<size_t>(tier)];
    int r = random.Range(0, 100);
    // The draw runs from 0 to 99 and a value equal to the rate still hits, so a rate of 30 accepts
    // 0 to 30.
    if (r > rate) return false;
    ++shotOnTargetCount;
    return true;
}

void Pvp_EnemyDecision::SetTargetWithPos(engine::Vector3 shootPoint, engine::Vector3 target,
                                         float angleDegrees, float gravity) {
    engine::Vector3 delta = target - shootPoint;
    direction = delta;
    currentVelocity = LaunchVelocity(delta.magnitude(), delta.y, angleDegrees, gravity);
}

float Pvp_EnemyDecision::LaunchVelocity(float distance, float dy, float angleDegrees, float gravity) {
    double a = static_cast<double>(angleDegrees) * static_cast<double>(engine::Mathf::Deg2Rad);
    double d = distance;
    double root = 2.0 * d * std::sin(a) - 2.0 * static_cast<double>(dy) * std::cos(a);
    double cosA = std::cos(a);
    // A root of zero or less means the line of launch does not pass above the target, so no speed
    // reaches it. For distance 10, dy 0, 45 degrees and gravity 9.81, root is about 14.14 and v
    // about 9.9.
    if (root <= 0.0 || cosA <= 0.0 || gravity < 0.0f) return kMaxVelocity;
    double v = std::sqrt(1.0 / cosA) * d * std::sqrt(static_cast<double>(gravity)) / std::sqrt(root);
    if (!std::isfinite(v)) return kMaxVelocity;
    return static_cast<float>(std::min(v, static_cast<double>(kMaxVelocity)));
}

bool Pvp_EnemyDecision::IsUsingBooster(int storedWins, bool anyBoosterActive, engine::Random& random,
                                       TypePvpEnemyBooster& type) {
    type = TypePvpEnemyBooster::GROW_SIZE;
    if (storedWins == 0) return false;
    if (anyBoosterActive) return false;
    // Three wins give 15 percent, and from six wins on the chance stays at 30.
    float chance = std::min(5.0f * static_cast<float>(storedWins), 30.0f);
    float r = random.Range(0.0f, 100.0f);
    if (r > chance) return false;
    type = random.Range(0.0f, 100.0f) < 30.0f ? TypePvpEnemyBooster::SHRINK_GOAL
                                              : TypePvpEnemyBooster::GROW_SIZE;
    return true;
}

}  // namespace Pelican::VintorSoccer
