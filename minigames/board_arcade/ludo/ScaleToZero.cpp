/*
 * Shrinks an effect object to nothing whenever it is enabled, then returns it to the manager's
 * pool under its key.
 */
#include "minigames/board_arcade/ludo/ScaleToZero.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenShortcuts.h"
#include "minigames/board_arcade/ludo/GameManager.h"
#include "minigames/board_arcade/ludo/ObjectPool.h"

namespace Ludo::SamoLD {

void ScaleToZero::OnEnable() {
    // A reused object still has the zero scale of its last run.
    transform()->setLocalScale({1, 1, 1});
    engine::Ref<ScaleToZero> self(this);
    tween_ = engine::Tweens::DOScale(transform(), {0, 0, 0}, duration)
                 .SetEase(engine::Ease::InBack)
                 .OnComplete([self] {
                     if (!self) return;
                     GameManager* gm = GameManager::instance.get();
                     if (gm && gm->pool)
                         gm->pool->ReturnObjectToPool(self->nameKeyPoolReturn, self->gameObject());
                 });
}

void ScaleToZero::OnDisable() {
    // Killing the tween keeps it from running on a disabled object.
    tween_.Kill();
}

}  // namespace Ludo::SamoLD
