#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class BoxCollider2D;
class SpriteRenderer;
}  // namespace engine

namespace Challenge::Tooth {

// One row of teeth: their colliders and their sprites, in the same tooth order. A pressed tooth loses its
// collider, so it cannot be pressed again.
class ToothAll : public engine::Component {
public:
    std::vector<engine::Ref<engine::BoxCollider2D>> box2D;
    std::vector<engine::Ref<engine::SpriteRenderer>> spriteTooths;

    int Count() const { return static_cast<int>(spriteTooths.size()); }
};

}  // namespace Challenge::Tooth
