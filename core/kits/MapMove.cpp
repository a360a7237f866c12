/*
 * Takes speedMove times deltaTime off x per call: 6.0 over 0.02 seconds moves 0.12 units.
 */
#include "core/kits/MapMove.h"

#include "engine/core/Engine.h"
#include "engine/scene/SceneObject.h"

void MapMove::UpdateInGame() {
    engine::Vector3 p = transform()->position();
    transform()->setPosition({p.x - speedMove * engine().time().deltaTime, p.y, p.z});
}
