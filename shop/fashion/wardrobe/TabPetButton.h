#pragma once

#include <vector>

#include "engine/render/Sprite.h"
#include "shop/fashion/TabPetManager.h"
#include "shop/fashion/wardrobe/TabButton.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace Pelican::Shop {

// A pet-kind tab of the wardrobe: picture 1 of `sprites` while chosen, 0 otherwise. Every click shows the
// kind and asks for an interstitial, also for the kind already shown.
class TabPetButton : public TabPet {
public:
    engine::Button* button = nullptr;
    engine::Image* _image = nullptr;
    std::vector<engine::SpriteRef> sprites;
    State _currentState = State::OFF;

    void Start() override;
    void Show(bool isShow) override;
    void UpdateState();
    void ChangeState();
    void Setup();
};

}  // namespace Pelican::Shop
