/*
 * Deactivates the object without destroying it, so it can be shown again.
 */
#include "core/utilities/scene/AnimWax.h"

#include "engine/scene/SceneObject.h"

namespace Pelican {

void AnimWax::EndAnim() {
    gameObject()->SetActive(false);
}

}  // namespace Pelican
