/*
 * Puts faceNew on the renderer, or does nothing when no renderer is set.
 */
#include "core/utilities/scene/ChangeFace.h"

#include "engine/input/Input.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"

namespace Pelican {

void ChangeFace::ChangeFaceNew() {
    if (spriteRenderer) spriteRenderer->sprite = faceNew;
}

}  // namespace Pelican
