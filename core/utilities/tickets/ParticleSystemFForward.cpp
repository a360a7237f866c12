/*
 * Simulates before playing, so the effect is already advanced when it becomes visible.
 */
#include "core/utilities/tickets/ParticleSystemFForward.h"

#include "engine/render/ParticleSystem.h"

namespace Minigame::KirPA {

void ParticleSystemFForward::OnEnable() {
    if (!target) return;
    target->Simulate(fastForwardTime, true, true);
    target->Play();
}

}  // namespace Minigame::KirPA
