/*
 * Builds the battle's mode string from the current minigame, falling back to LVL_FASHION_MAGIC
 * without a GameManager or when the minigame is NONE.
 */
#include "shop/fashion/lor/BattleEvents.h"

#include "core/LevelName.h"
#include "core/game/GameManager.h"

namespace Pelican::LeftOrRight {

std::string BattleGameMode() {
    GameManager* gm = GameManager::Instance();
    LEVEL_NAME level = gm ? gm->CurrentMinigamePlaying : LEVEL_NAME::LVL_FASHION_MAGIC;
    if (level == LEVEL_NAME::NONE) level = LEVEL_NAME::LVL_FASHION_MAGIC;
    return std::string(ToString(level)) + "_battle";
}

}  // namespace Pelican::LeftOrRight
