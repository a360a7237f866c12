#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class BoxCollider2D;
}

namespace Minigame::Tessarine {

// Sizes its own box collider around what lies under it: the 2D colliders (triggers unless left out) and,
// unless left out, the sprite renderers, inactive ones included. The box is made when the component is.
class ParentColliderFromChildren2D : public engine::Component {
public:
    bool includeTriggers = true;
    bool includeSpriteRenderers = true;
    engine::Ref<engine::BoxCollider2D> box;

    void Awake() override;
    void RebuildCollider();
};

}  // namespace Minigame::Tessarine
