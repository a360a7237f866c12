/*
 * Records blend values and the latest trigger name; the angry factor is written first, so it is
 * current when the trigger changes.
 */
#include "minigames/satisfying/toilet_picking/GuestAnimation.h"

#include "engine/core/Engine.h"
#include "engine/core/Random.h"

namespace Quillo::Minigame::ToiletPicking {

void GuestAnimation::ToggleAngry(float factor) {
    angryFactor = factor;
    Trigger("isAngry");
}

void GuestAnimation::RandomizeWaiting() {
    offsetFactor = engine().random().Range(0.0f, 0.1f);
}

}  // namespace Quillo::Minigame::ToiletPicking
