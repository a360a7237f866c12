#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class SpriteRenderer;
class TextMeshWorld;
}  // namespace engine

namespace Minigame::Prediction {

// The text template of a bouncing-ball level: question, value and an optional picture.
class UiLevel : public engine::Component {
public:
    engine::Ref<engine::SpriteRenderer> imgSwap;
    engine::Ref<engine::TextMeshWorld> imgWord;  // the word under the picture (may be absent)
    engine::Ref<engine::TextMeshWorld> desText3D;
    engine::Ref<engine::TextMeshWorld> pointText3D;
};

}  // namespace Minigame::Prediction
