#pragma once

#include <map>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "shop/fashion/FashionTypes.h"

namespace engine {
class Button;
class Image;
class SceneObject;
}  // namespace engine

namespace Pelican::Shop {

enum class State { OFF = 0, ON = 1 };

// A clothes slot tab: an on or off picture, a backing colour and a star marker while chosen; a click
// shows its slot in the clothes sub-shop.
class TabButton : public engine::Component {
public:
    TypeSkinFashion typeSkin = TypeSkinFashion::top;
    engine::Button* button = nullptr;
    engine::Image* _image = nullptr;
    engine::Image* imageBGBackChoose = nullptr;
    engine::SceneObject* pointStarChoose = nullptr;
    std::map<State, engine::SpriteRef> sprites;
    engine::SpriteRef spriteOff, spriteOn;
    State _currentState = State::OFF;

    void Start() override;
    void Show(bool isShow);
    void UpdateState();
    void ChangeState();
    void Setup();
};

}  // namespace Pelican::Shop
