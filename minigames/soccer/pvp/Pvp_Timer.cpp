/*
 * Adds frame time while counting; reaching timeEachMatch restarts at 0, dropping any overshoot.
 */
#include "minigames/soccer/pvp/Pvp_Timer.h"

#include "engine/core/Engine.h"

namespace Pelican::VintorSoccer {

void Pvp_Timer::UpdateTimer() {
    if (!isCounting) return;
    elapsedTime += engine().time().deltaTime;
    if (elapsedTime >= timeEachMatch) elapsedTime = 0.0f;
}

}  // namespace Pelican::VintorSoccer
