#include "hub/level/PlayerLevelController.h"

namespace Quillo::Minigame::UserLevel {
namespace {
PlayerLevelController* g_instance = nullptr;
}

PlayerLevelController* PlayerLevelController::Instance() { return g_instance; }

void PlayerLevelController::InitSingleton() {
    if (isInit_) return;
    isInit_ = true;
    g_instance = this;
}

void PlayerLevelController::OnDestroy() {
    if (g_instance == this) g_instance = nullptr;
}

}  // namespace Quillo::Minigame::UserLevel
