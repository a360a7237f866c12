/*
 * Starts a drag only from a press on its own collider, then passes the target on without limits.
 */
#include "core/utilities/movers/MoveObject.h"

#include "engine/core/Math.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/scene/SceneObject.h"

namespace Pelican {

void MoveObject::Awake() {
    if (!collider2D) collider2D = GetComponent<engine::Collider2D>();
}

bool MoveObject::AcceptsPress(engine::Vector3 world) {
    // If the overlap query returns another collider at that point, the press is refused.
    return collider2D && engine::Physics2D::Get().OverlapPoint(world.xy()) == collider2D.get();
}

engine::Vector3 MoveObject::Follow(engine::Vector3 target, engine::Vector3) {
    return target;
}

}  // namespace Pelican
