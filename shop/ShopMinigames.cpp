/*
 * Enters the fashion scene's build function in the minigame table under LVL_FASHION_MAGIC.
 */
#include "shop/ShopMinigames.h"

#include "core/game/MinigameTable.h"
#include "shop/fashion/FashionSceneBuilder.h"

void RegisterShopMinigames(Pelican::MinigameTable& table) {
    table.Add(LEVEL_NAME::LVL_FASHION_MAGIC, Pelican::FashionSceneBuilder::Build);
}
