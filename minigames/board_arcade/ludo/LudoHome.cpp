/*
 * Stocks the shared pool with a corner's jump effects under its colour key at start.
 */
#include "minigames/board_arcade/ludo/LudoHome.h"

#include "minigames/board_arcade/ludo/GameManager.h"

namespace Ludo::SamoLD {

void LudoHome::Start() {
    GameManager* gm = GameManager::instance.get();
    if (gm && gm->pool) gm->pool->InitializePool(colorKey, jumpEffectObj, poolCount);
}

}  // namespace Ludo::SamoLD
