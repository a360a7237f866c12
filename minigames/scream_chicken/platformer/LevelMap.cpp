/*
 * Connects a loaded map to the level manager. Init passes the manager to each trap, bridge,
 * platform, item, enemy and airship, skipping empty slots, and then starts the platform registry;
 * LoadMapTheme only forwards to that registry. The goal is not set up here and needs its own
 * Initialize call.
 */
#include "minigames/scream_chicken/platformer/LevelMap.h"

#include "minigames/scream_chicken/platformer/MapHazards.h"
#include "minigames/scream_chicken/platformer/MapItems.h"
#include "minigames/scream_chicken/platformer/MapPlatforms.h"
#include "minigames/scream_chicken/platformer/PlatformLevelManager.h"
#include "minigames/scream_chicken/platformer/PlayerController.h"
#include "minigames/scream_chicken/platformer/SC_Airship.h"

namespace Quillo::Minigame::HoriEndless {

void LevelMap::Init(PlatformLevelManager* manager) {
    for (auto& trap : arrTraps)
        if (trap) trap->Initialize(manager);
    for (auto& bridge : arrTrapBridges)
        if (bridge) bridge->Initialize(manager);
    for (auto& platform : arrMovingPlatforms)
        if (platform) platform->Initialize(manager);
    for (auto& item : arrItemsBuffs)
        if (item) item->Initialize(manager);
    // The enemies' handlers keep this reference and test it when they fire, so a death reported
    // after the manager is gone does nothing.
    engine::Ref<PlatformLevelManager> level = manager;
    for (auto& enemy : arrEnemies) {
        if (!enemy) continue;
        enemy->Init(manager);
        // A stomped enemy counts for the live event's stomp tasks.
        enemy->onDie = [level] {
            // The manager's callback is read at the moment of death, so it may be set after Init
            // or left empty.
            if (level && level->onEnemyStomped) level->onEnemyStomped();
        };
    }
    for (auto& airship : arrAirships)
        if (airship) airship->Init(manager);
    if (collisionManager) collisionManager->Initialize();
}

void LevelMap::LoadMapTheme() {
    if (collisionManager) collisionManager->LoadTheme();
}

}  // namespace Quillo::Minigame::HoriEndless
