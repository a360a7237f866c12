#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "minigames/pets_music/voice_runner/AnimalSoundData.h"

namespace engine {
class Image;
class RectTransform;
class SceneObject;
class Text;
}  // namespace engine

namespace Minigame::KirPA {

// One slot of the loudness gauge: the item's picture, number or coloured name.
class AnimalGaugeElement : public engine::Component {
public:
    engine::Ref<engine::SceneObject> spriteHolder;
    engine::Ref<engine::Image> spriteDisplay;
    engine::Ref<engine::Text> textDisplay;
    void SetUp(const AnimalSoundData& item);
};

// The gauge at the side of the road: the five items from quiet (bottom) to loud, and a bar that rises with
// the player's loudness.
class AnimalSoundGauge : public engine::Component {
public:
    engine::Ref<engine::Image> displayBar;
    engine::Ref<engine::RectTransform> barFill;  // grows with the bar's fill
    float barHeight = 1000.0f;
    std::vector<engine::Ref<AnimalGaugeElement>> animalElements;

    void SetAnimalElements(const std::vector<AnimalSoundData>& items);
    void UpdateValue(float fill);
    float Fill() const { return fill_; }

private:
    float fill_ = 0.0f;
};

}  // namespace Minigame::KirPA
