#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class SpriteRenderer;
}

namespace Challenge::CatRotate {

// One note on the lane: it slides from the right end towards the left and removes itself at the end.
class PointTap : public engine::Component {
public:
    engine::Ref<engine::SpriteRenderer> spriteRendererTap;
    std::vector<std::string> spritePoint;  // one is picked at random
    std::string spriteFail;
    float endX = -2.0f;
    float seconds = 4.0f;

    void Slide();
    void TakeRandomSprite();
    void ShowFail();
    void DestroySelf();
};

}  // namespace Challenge::CatRotate
