/*
 * Ages, queries and switches on the computer footballer's boosters, and runs the decisions of one
 * turn. CheckBooster reports an expiry, the activity query holds back a second booster, and
 * DecideEnemyTurn chains aim, expiry check and booster draw. Empty slots in the array are skipped.
 */
#include "minigames/soccer/pvp/Pvp_EnemyBoosterManager.h"

#include "minigames/soccer/campaign/BoosterManager.h"

namespace Pelican::VintorSoccer {

bool Pvp_EnemyBoosterManager::CheckBooster() {
    bool ranOut = false;
    for (Booster* booster : arrBooster) {
        if (!booster) continue;
        bool was = booster->IsActive();
        booster->CheckLifetime();
        // Comparing the state before and after CheckLifetime catches the moment of expiry. The
        // loop does not stop at the first one, so the other booster still gets its check.
        ranOut = ranOut || (was && !booster->IsActive());
    }
    return ranOut;
}

void Pvp_EnemyBoosterManager::ActivateBooster(TypePvpEnemyBooster type) {
    if (Booster* booster = arrBooster[static_cast<size_t>(type)]) booster->ActivateBooster();
}

bool Pvp_EnemyBoosterManager::IsActivatingAnyBooster() const {
    for (const Booster* booster : arrBooster)
        if (booster && booster->IsActive()) return true;
    return false;
}

bool Pvp_EnemyBoosterManager::IsActive(TypePvpEnemyBooster type) const {
    const Booster* booster = arrBooster[static_cast<size_t>(type)];
    return booster && booster->IsActive();
}

bool DecideEnemyTurn(Pvp_EnemyDecision& decision, Pvp_EnemyBoosterManager& boosters, int storedWins,
                     engine::Vector3 shootPoint, engine::Vector3 playerPos, float gravity,
                     engine::Random& random) {
    decision.CalculateShootInfo(shootPoint, playerPos, gravity, random);
    // An expiry ends the decision here, so no new booster replaces the old one in the same turn.
    if (boosters.CheckBooster()) return false;
    TypePvpEnemyBooster type = TypePvpEnemyBooster::GROW_SIZE;
    if (!Pvp_EnemyDecision::IsUsingBooster(storedWins, boosters.IsActivatingAnyBooster(), random, type))
        return false;
    boosters.ActivateBooster(type);
    return true;
}

}  // namespace Pelican::VintorSoccer
