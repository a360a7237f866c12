/*
 * Starts a wait on each enable and hands the object to SimplePool once timeDelayDespawn has
 * passed.
 */
#include "minigames/soccer/hub/FxController.h"

#include "core/game/Yielders.h"
#include "core/kits/SimplePool.h"

namespace Pelican::VintorSoccer {

void FxController::OnEnable() {
    StartCoroutine(DespawnLater());
}

engine::Routine FxController::DespawnLater() {
    co_await Pelican::Yielders::Get(timeDelayDespawn);
    SimplePool::Despawn(gameObject());
}

}  // namespace Pelican::VintorSoccer
