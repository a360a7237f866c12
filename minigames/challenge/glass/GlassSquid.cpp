/*
 * Swaps a pane's intact glass for its shards; whether the shards are active doubles as the broken
 * state.
 */
#include "minigames/challenge/glass/GlassSquid.h"

#include "engine/scene/SceneObject.h"

namespace Challenge::Glass {

void GlassSquid::Break() {
    if (objGlass) objGlass->SetActive(false);
    if (objSpine) objSpine->SetActive(true);
}

bool GlassSquid::IsBroken() const {
    return objSpine && objSpine->activeSelf();
}

}  // namespace Challenge::Glass
