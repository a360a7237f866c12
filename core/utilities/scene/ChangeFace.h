#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class SpriteRenderer;
}  // namespace engine

namespace Pelican {

// Animation-event target that swaps a face sprite.
class ChangeFace : public engine::Component {
public:
    engine::SpriteRef faceNew;
    engine::Ref<engine::SpriteRenderer> spriteRenderer;

    void ChangeFaceNew();
};

}  // namespace Pelican
