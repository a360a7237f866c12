#include "minigames/challenge/catzombie/FxBullet.h"

#include "engine/core/Engine.h"
#include "engine/scene/SceneObject.h"

namespace Challenge::CatZombie {

void FxBullet::FixedUpdate() {
    if (isStop) return;
    engine::Vector3 p = transform()->localPosition();
    p.x += kStep;
    transform()->setLocalPosition(p);
    // A bullet that found nothing to hit goes once it is far out of view.
    if (p.x > kGoneAt) engine().Destroy(gameObject());
}

}  // namespace Challenge::CatZombie
