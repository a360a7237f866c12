#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "minigames/tap_timing/core/ChooseAnimal.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace MiniGame::HorseRacing {

// A button that puts one animal on the player's racer, with the shared click sound.
class ChooseAnimalButton : public engine::Component {
public:
    engine::Ref<engine::Image> animalIcon;
    AnimalSetter player;
    AnimalRider animalRider = AnimalRider::Chicken;
    engine::Ref<engine::Button> chooseAnimalButton;  // the button on this object, found when first enabled
    bool clickSound = true;

    void OnEnable() override;
    // Remembers the animal and shows its portrait.
    void SetUp(AnimalRider animal, const engine::SpriteRef& animaSprite);
    void ChooseAnimal();

private:
    bool bound_ = false;
};

}  // namespace MiniGame::HorseRacing
