/*
 * Covers and uncovers the view by scaling maskIcon over one second, from maxScale to 0 in Appear
 * and back up in Disappear. Both kill the running tween first, so two never drive the same scale.
 * Without a maskIcon the callback runs at once.
 */
#include "minigames/satisfying/task_collection/LoadingAnim.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenShortcuts.h"

namespace Quillo::Moravind {

void LoadingAnim::Appear(const std::function<void()>& onAnimFinished) {
    tween_.Kill();
    // Set before Show, so the screen does not come up at the last run's scale.
    if (maskIcon) maskIcon->setLocalScale({maxScale, maxScale, maxScale});
    Show(true, false);
    if (!maskIcon) {
        if (onAnimFinished) onAnimFinished();
        return;
    }
    tween_ = engine::Tweens::DOScale(maskIcon, 0.0f, 1.0f);
    tween_.SetEase(engine::Ease::OutQuad).SetUpdate(engine::UpdateType::Late).OnComplete([onAnimFinished] {
        if (onAnimFinished) onAnimFinished();
    });
}

void LoadingAnim::Disappear(const std::function<void()>& onAnimFinished) {
    tween_.Kill();
    engine::Ref<LoadingAnim> self = this;
    auto finish = [self, onAnimFinished] {
        // The callback runs while the screen is still shown, and hiding follows.
        if (onAnimFinished) onAnimFinished();
        if (self) self->Show(false, false);
    };
    if (!maskIcon) {
        finish();
        return;
    }
    tween_ = engine::Tweens::DOScale(maskIcon, maxScale, 1.0f);
    tween_.SetEase(engine::Ease::OutQuad).SetUpdate(engine::UpdateType::Late).OnComplete(finish);
}

}  // namespace Quillo::Moravind
