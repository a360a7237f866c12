/*
 * Publishes the scene's instance; on destruction it is cleared only if it still points here, so a
 * newer one survives.
 */
#include "minigames/pets_music/dogwoof/UIBrain.h"

#include "minigames/pets_music/dogwoof/UIIngame.h"

namespace Minigame::DogWoof {

UIIngame* UIBrain::Ingame() {
    UIBrain* brain = Instance.get();
    return brain ? brain->uiIngame.get() : nullptr;
}

void UIBrain::Awake() {
    Instance = this;
}

void UIBrain::OnDestroy() {
    if (Instance.get() == this) Instance.reset();
}

}  // namespace Minigame::DogWoof
