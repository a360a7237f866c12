#include "core/utilities/scene/PoolReturn.h"

#include "engine/scene/SceneObject.h"

namespace Pelican::Utilities {

void PoolReturn::Return(engine::SceneObject* object) {
    if (!object) return;
    if (Slot())
        Slot()(object);
    else
        object->SetActive(false);
}

}  // namespace Pelican::Utilities
