#pragma once

#include "core/game/LevelManager.h"

namespace Quillo::Minigame::HoriEndless {

// Makes the platformer scene a registered minigame scene; all play logic lives in the platform level
// manager, so starting a level here does nothing.
class LobbyScreamChicken : public Pelican::LevelManager {
public:
    void StartLevel() override {}
};

}  // namespace Quillo::Minigame::HoriEndless
