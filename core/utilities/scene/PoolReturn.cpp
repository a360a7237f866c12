/*
 * Null is dropped first, so neither an installed handler nor SimplePool is passed one from here.
 */
#include "core/utilities/scene/PoolReturn.h"

#include "core/kits/SimplePool.h"
#include "engine/scene/SceneObject.h"

namespace Pelican::Utilities {

void PoolReturn::Return(engine::SceneObject* object) {
    if (!object) return;
    if (Slot())
        Slot()(object);
    else
        SimplePool::Despawn(object);
}

}  // namespace Pelican::Utilities
