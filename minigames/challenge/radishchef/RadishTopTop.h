#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class SpriteRenderer;
}

namespace Challenge::Slicewell {

// The radish on the board; each slice widens it a little.
class RadishTopTop : public engine::Component {
public:
    engine::Ref<engine::SpriteRenderer> spriteFruit;
};

}  // namespace Challenge::Slicewell
