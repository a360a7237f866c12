/*
 * Puts three scene builders in the minigame table: one under its LEVEL_NAME value, the other two
 * under a word and a title of their own.
 */
#include "minigames/scream_chicken/ScreamChickenMinigames.h"

#include "core/game/MinigameTable.h"
#include "minigames/scream_chicken/chickenfly/ChickenFlySceneBuilder.h"
#include "minigames/scream_chicken/platformer/ScreamChickenSceneBuilder.h"
#include "minigames/scream_chicken/stickbridge/StickBridgeSceneBuilder.h"

void RegisterScreamChickenMinigames(Pelican::MinigameTable& table) {
    table.Add(LEVEL_NAME::LVL_SCREAM_CHICKEN,
              Quillo::Minigame::HoriEndless::ScreamChickenSceneBuilder::Build);
    using Quillo::Minigame::StickBridge::StickBridgeSceneBuilder;
    table.AddUnnamed(StickBridgeSceneBuilder::kWord, StickBridgeSceneBuilder::Build,
                     StickBridgeSceneBuilder::kTitle);
    // Though added without a LEVEL_NAME value, this builder reports LVL_SCREAM_CHICKEN as the
    // minigame being played.
    table.AddUnnamed(ChickenFlySceneBuilder::kWord, ChickenFlySceneBuilder::Build,
                     ChickenFlySceneBuilder::kTitle);
}
