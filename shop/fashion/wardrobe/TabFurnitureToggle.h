#pragma once

#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "shop/fashion/wardrobe/TabButton.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace Pelican::Shop {

// A furniture-kind tab: picture 0 of `sprites` while chosen, 1 otherwise; a click shows its kind.
class TabFurnitureToggle : public engine::Component {
public:
    TypeFurniture typeSkin = TypeFurniture::bed;
    engine::Button* button = nullptr;
    engine::Image* _image = nullptr;
    std::vector<engine::SpriteRef> sprites;
    State _currentState = State::OFF;

    void Start() override;
    void Show(bool isShow);
    void UpdateState();
    void ChangeState();
    void Setup();
};

}  // namespace Pelican::Shop
