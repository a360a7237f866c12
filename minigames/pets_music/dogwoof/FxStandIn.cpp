/*
 * Copies the emitting state of a particle effect onto another object each frame, after the regular
 * updates.
 */
#include "minigames/pets_music/dogwoof/FxStandIn.h"

#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"

namespace Minigame::DogWoof {

void FxStandIn::LateUpdate() {
    if (!fx || !shown) return;
    bool on = fx->isEmitting();
    if (shown->activeSelf() != on) shown->SetActive(on);
}

}  // namespace Minigame::DogWoof
