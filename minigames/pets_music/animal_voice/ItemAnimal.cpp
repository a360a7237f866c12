/*
 * Fills one picture slot with an animal and switches its frame on and off. Each widget is tested
 * before use, so a slot without a type label, as in the in-game row, works the same way.
 */
#include "minigames/pets_music/animal_voice/ItemAnimal.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Minigame::AnimalVoice {

void ItemAnimal::Awake() {
    if (boder) boder->SetActive(false);
}

void ItemAnimal::SetAnimal(const engine::SpriteRef& sprite, const std::string& type,
                           const std::string& pictureName) {
    if (image) image->setSprite(sprite);
    if (txtType) txtType->setText(type);
    if (txtPicture) txtPicture->setText(pictureName);
}

void ItemAnimal::ToggleBorder(bool isActive) {
    if (boder) boder->SetActive(isActive);
}

bool ItemAnimal::BorderShown() const {
    return boder && boder->activeSelf();
}

}  // namespace Minigame::AnimalVoice
