/*
 * Starts the map's paused tweens and its bombs in one call, skipping bomb references that are
 * empty.
 */
#include "minigames/challenge/redlight/AllMap.h"

#include "minigames/challenge/redlight/TrapBomb.h"

namespace Challenge::RedLight {

void AllMap::PlayBomb() {
    playing_ = true;
    for (engine::TweenHandle& tween : dotweenAll) tween.Play();
    for (auto& bomb : bombAll)
        if (bomb) bomb->PlayBomb();
}

}  // namespace Challenge::RedLight
