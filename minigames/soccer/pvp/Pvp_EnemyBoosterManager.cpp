#include "minigames/soccer/pvp/Pvp_EnemyBoosterManager.h"

namespace Pelican::VintorSoccer {

bool Pvp_EnemyBoosterManager::CheckBooster() {
    bool ranOut = false;
    for (size_t i = 0; i < arrBooster.size(); ++i) {
        Slot& slot = arrBooster[i];
        if (!slot.isActivating) continue;
        --slot.currentTurn;
        if (slot.currentTurn > 0) continue;
        slot.isActivating = false;
        ranOut = true;
        if (onDeactivate) onDeactivate(static_cast<TypePvpEnemyBooster>(i));
    }
    return ranOut;
}

void Pvp_EnemyBoosterManager::ActivateBooster(TypePvpEnemyBooster type) {
    Slot& slot = arrBooster[static_cast<size_t>(type)];
    slot.isActivating = true;
    slot.currentTurn = slot.turnLifetime;
    if (onActivate) onActivate(type);
}

bool Pvp_EnemyBoosterManager::IsActivatingAnyBooster() const {
    for (const Slot& slot : arrBooster)
        if (slot.isActivating) return true;
    return false;
}

bool DecideEnemyTurn(Pvp_EnemyDecision& decision, Pvp_EnemyBoosterManager& boosters, int storedWins,
                     engine::Vector3 shootPoint, engine::Vector3 playerPos, float gravity,
                     engine::Random& random) {
    decision.CalculateShootInfo(shootPoint, playerPos, gravity, random);
    if (boosters.CheckBooster()) return false;
    TypePvpEnemyBooster type = TypePvpEnemyBooster::GROW_SIZE;
    if (!Pvp_EnemyDecision::IsUsingBooster(storedWins, boosters.IsActivatingAnyBooster(), random, type))
        return false;
    boosters.ActivateBooster(type);
    return true;
}

}  // namespace Pelican::VintorSoccer
