/*
 * Destroys a candy that fell past the box; the manager is not told, so a miss costs nothing.
 */
#include "minigames/challenge/catchcandy/CandyDown.h"

#include "engine/core/Engine.h"
#include "engine/scene/SceneObject.h"

namespace Challenge::CatchCandy {

void CandyDown::Update() {
    if (transform()->position().y < kGoneBelow) engine().Destroy(gameObject());
}

}  // namespace Challenge::CatchCandy
