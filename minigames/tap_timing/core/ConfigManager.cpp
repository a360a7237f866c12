/*
 * Publishes the latest manager through a static pointer, giving access to its catalogue without a
 * reference.
 */
#include "minigames/tap_timing/core/ConfigManager.h"

namespace MiniGame::HorseRacing {

ConfigManager* ConfigManager::instance = nullptr;

ConfigManager::ConfigManager() {
    instance = this;
}

ConfigManager::~ConfigManager() {
    // When a newer manager already took over, the older one's end must not clear the pointer.
    if (instance == this) instance = nullptr;
}

void ConfigManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

const AnimalCharacterData* ConfigManager::Catalogue() {
    return instance ? &instance->characterData : nullptr;
}

}  // namespace MiniGame::HorseRacing
