#include "hub/decor/LobbyDecorDataManager.h"

#include "engine/core/Engine.h"

namespace Quillo::Minigame::LobbyDecoration {

bool LobbyDecorDataManager::IsFirstOpenGame() {
    return engine::Engine::Current()->prefs().GetInt("_IS_FIRST_OPEN_GAME", 0) == 0;
}

void LobbyDecorDataManager::SetFirstOpenGame() {
    engine::Engine::Current()->prefs().SetInt("_IS_FIRST_OPEN_GAME", 1);
}

}  // namespace Quillo::Minigame::LobbyDecoration
