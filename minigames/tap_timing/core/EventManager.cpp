/*
 * Keeps each event in a function-local static, built on first use, so subscribing does not depend
 * on initialization order. The lists last until the program ends, so a listener stays until its
 * token is removed or the list is cleared.
 */
#include "minigames/tap_timing/core/EventManager.h"

namespace MiniGame::HorseRacing {

RaceEvent<>& EventManager::OnStartRacing() {
    static RaceEvent<> e;
    return e;
}

RaceEvent<int>& EventManager::OnEndGame() {
    static RaceEvent<int> e;
    return e;
}

RaceEvent<>& EventManager::OnPopWithBeat() {
    static RaceEvent<> e;
    return e;
}

RaceEvent<int, MiniGame::ValdekJO::PoolType>& EventManager::OnShootingFruit() {
    static RaceEvent<int, MiniGame::ValdekJO::PoolType> e;
    return e;
}

RaceEvent<int, float>& EventManager::OnSpawnMouse() {
    static RaceEvent<int, float> e;
    return e;
}

}  // namespace MiniGame::HorseRacing
