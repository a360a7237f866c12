/*
 * Starts the egg's growth and its throw together; a flight ending at depth 36 gives scale 3.
 */
#include "minigames/scream_chicken/chickenfly/EggSpawn.h"

#include "engine/physics3d/Rigidbody.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenShortcuts.h"

void EggSpawn::SpawnEgg(float flierDepth) {
    engine::Tweens::DOScale(transform(), ScaleFor(flierDepth), 0.2f);
    if (rgEgg) rgEgg->AddForce({0, 300, -50});
}
