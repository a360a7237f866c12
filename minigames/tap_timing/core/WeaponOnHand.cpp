#include "minigames/tap_timing/core/WeaponOnHand.h"

namespace MiniGame::HorseRacing {

bool WeaponOnHand::SpawnFruitOnWeapon(MiniGame::ValdekJO::PoolType type) {
    if (static_cast<int>(fruits.size()) >= maxFruit) return false;
    fruits.push_back(type);
    return true;
}

}  // namespace MiniGame::HorseRacing
