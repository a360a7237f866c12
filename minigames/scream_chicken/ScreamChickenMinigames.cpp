#include "minigames/scream_chicken/ScreamChickenMinigames.h"

#include "core/game/MinigameTable.h"
#include "minigames/scream_chicken/stickbridge/StickBridgeSceneBuilder.h"

void RegisterScreamChickenMinigames(Pelican::MinigameTable& table) {
    using Quillo::Minigame::StickBridge::StickBridgeSceneBuilder;
    table.AddUnnamed(StickBridgeSceneBuilder::kWord, StickBridgeSceneBuilder::Build,
                     StickBridgeSceneBuilder::kTitle);
}
