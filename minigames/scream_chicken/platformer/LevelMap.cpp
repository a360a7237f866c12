#include "minigames/scream_chicken/platformer/LevelMap.h"

#include "minigames/scream_chicken/platformer/MapHazards.h"
#include "minigames/scream_chicken/platformer/MapItems.h"
#include "minigames/scream_chicken/platformer/MapPlatforms.h"
#include "minigames/scream_chicken/platformer/PlayerController.h"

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
    for (auto& enemy : arrEnemies)
        if (enemy) enemy->Init(manager);
    if (collisionManager) collisionManager->Initialize();
}

void LevelMap::LoadMapTheme() {
    if (collisionManager) collisionManager->LoadTheme();
}

}  // namespace Quillo::Minigame::HoriEndless
