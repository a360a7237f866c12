/*
 * Draws the loudness gauge. SetAnimalElements hands one item to each slot, which picks picture,
 * number or coloured name by the item's type, and UpdateValue sets the bar's height from a fill
 * between 0 and 1.
 */
#include "minigames/pets_music/voice_runner/AnimalSoundGauge.h"

#include <string>

#include "engine/render/SpriteLibrary.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Minigame::KirPA {

void AnimalGaugeElement::SetUp(const AnimalSoundData& item) {
    // Both parts are hidden first because the slot may have shown another type before; each case
    // then turns on only what it needs.
    if (spriteHolder) spriteHolder->SetActive(false);
    if (textDisplay) textDisplay->gameObject()->SetActive(false);
    switch (item.dataType) {
        case SoundDataType::Sprite:
            if (spriteHolder) spriteHolder->SetActive(true);
            if (spriteDisplay) {
                spriteDisplay->setSprite(engine::SpriteLibrary::Load(item.sprite));
                spriteDisplay->color = item.color;
            }
            // Placeholder pictures carry the item's name so the slot reads.
            if (textDisplay) {
                textDisplay->gameObject()->SetActive(true);
                textDisplay->setText(item.id);
                textDisplay->color = {0.1f, 0.1f, 0.1f, 1};
            }
            break;
        case SoundDataType::Index:
            if (textDisplay) {
                textDisplay->gameObject()->SetActive(true);
                textDisplay->setText(std::to_string(item.index));
                textDisplay->color = engine::Color::white();
            }
            break;
        case SoundDataType::Color:
            if (textDisplay) {
                textDisplay->gameObject()->SetActive(true);
                textDisplay->setText(item.id);
                textDisplay->color = item.color;
            }
            break;
    }
}

void AnimalSoundGauge::SetAnimalElements(const std::vector<AnimalSoundData>& items) {
    // Stops at the shorter of the two lists, so slots without an item keep what they showed.
    for (size_t i = 0; i < animalElements.size() && i < items.size(); ++i)
        if (animalElements[i]) animalElements[i]->SetUp(items[i]);
}

void AnimalSoundGauge::UpdateValue(float fill) {
    // The fill is held within 0 and 1 before it is stored, so Fill() returns the held value. With
    // a barHeight of 1000, 0.25 gives a bar 250 high and 1.3 gives 1000.
    fill_ = fill < 0.0f ? 0.0f : (fill > 1.0f ? 1.0f : fill);
    if (displayBar) displayBar->setFillAmount(fill_);
    if (barFill) barFill->setSizeDelta({barFill->sizeDelta().x, barHeight * fill_});
}

}  // namespace Minigame::KirPA
