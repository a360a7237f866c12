/*
 * Jolts the struck object 0.15 downward and lets it spring back within 0.3 seconds.
 */
#include "minigames/challenge/tapcorrect/NailWood.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenShortcuts.h"

namespace Challenge::TapCorrect {

void NailWood::PlayActionMove() {
    engine::Tweens::DOPunchPosition(transform(), {0, -0.15f, 0}, 0.3f, 6);
}

}  // namespace Challenge::TapCorrect
