/*
 * Moves the object by answering its own drag event, closing part of the gap to the dragged point
 * each time.
 */
#include "minigames/satisfying/toilet_picking/DraggableObject.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/scene/SceneObject.h"

namespace Quillo::Minigame::ToiletPicking {

void DraggableObject::Awake() {
    OnDrag.Add([this](engine::Vector3 point) { FollowTo(point); });
}

void DraggableObject::FollowTo(engine::Vector3 point) {
    // At 120 fps f is 0.5; at 60 fps or slower it is 1.
    float f = std::clamp(engine().time().deltaTime * 60.0f, 0.0f, 1.0f);
    engine::Vector3 p = transform()->position();
    transform()->setPosition(p + (point - p) * f);
}

}  // namespace Quillo::Minigame::ToiletPicking
