/*
 * Turns a click into a call of the bound animal setter. The animal is read at the moment of the
 * click, so SetUp may be called again without binding the button anew.
 */
#include "minigames/tap_timing/core/ChooseAnimalButton.h"

#include "core/sound/SoundManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace MiniGame::HorseRacing {

void ChooseAnimalButton::OnEnable() {
    // A second listener, added on re-enabling, would make one click apply the animal and play the
    // sound twice.
    if (bound_) return;
    bound_ = true;
    if (!chooseAnimalButton) chooseAnimalButton = GetComponent<engine::Button>();
    if (!chooseAnimalButton) return;
    engine::Ref<ChooseAnimalButton> self(this);
    chooseAnimalButton->onClick.AddListener([self] {
        if (self) self->ChooseAnimal();
    });
}

void ChooseAnimalButton::SetUp(AnimalRider animal, const engine::SpriteRef& animaSprite) {
    animalRider = animal;
    if (animalIcon) animalIcon->setSprite(animaSprite);
}

void ChooseAnimalButton::ChooseAnimal() {
    if (player) player(animalRider);
    if (clickSound) Pelican::SoundManager::PlayClick();
}

}  // namespace MiniGame::HorseRacing
