#include "core/game/LevelManager.h"

#include "core/game/GameManager.h"
#include "engine/core/Log.h"

namespace Pelican {
namespace {
// The level manager created last; kept when its scene unloads, as the game expects, but read through a
// handle so a stale one reads as absent.
engine::Ref<LevelManager> g_levelManager;
}  // namespace

LevelManager* LevelManager::Instance() {
    return g_levelManager.get();
}

void LevelManager::Awake() {
    g_levelManager = this;
}

void LevelManager::Start() {
    SetUpLevelEnvironment();
    if (GameManager* gm = GameManager::Instance()) gm->RegisterLevelManager(this);
}

void LevelManager::EndGame(LevelResult levelResult) {
    if (Result != LevelResult::NotDecided) {
        engine::Log::Warning("Level has already ended with result $" + std::string(ToString(Result)) +
                             " but another request for result $" + std::string(ToString(levelResult)) +
                             " is still being sent!");
        return;
    }
    Result = levelResult;
    if (GameManager* gm = GameManager::Instance()) gm->DelayedEndgame(levelResult, 0.5f);
}

}  // namespace Pelican
