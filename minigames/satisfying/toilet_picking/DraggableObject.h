#pragma once

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {
class Collider2D;
}

namespace Quillo::Minigame::ToiletPicking {

// Something the board's pointer can carry: found by its collider, told when it is picked up and let go, and
// pulled toward the pointer while it is carried.
class DraggableObject : public engine::Component {
public:
    engine::Ref<engine::Collider2D> detectCollider;
    engine::Event<> OnSelect;
    engine::Event<> OnDeselect;
    engine::Event<engine::Vector3> OnDrag;

    // Follows its own drag.
    void Awake() override;
    // One step toward the point: the fraction deltaTime × 60 of the way, clamped to [0, 1].
    void FollowTo(engine::Vector3 point);
};

}  // namespace Quillo::Minigame::ToiletPicking
