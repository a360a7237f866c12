/*
 * Restarts a grow-and-fade effect whenever the object is enabled. Both tweens carry this component
 * as their target, so one KillTarget call ends them together.
 */
#include "shop/fashion/lor/TouchSparkle.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Image.h"

namespace Pelican::LeftOrRight {

void TouchSparkle::OnEnable() {
    engine::Transform* t = transform();
    engine::Tween::KillTarget(this);  // a spark shown again starts over
    t->setLocalScale({startScale, startScale, startScale});
    engine::Tweens::DOScale(t, endScale, duration).SetEase(engine::Ease::OutQuad).SetTarget(this);
    if (auto* image = GetComponent<engine::Image>()) {
        engine::Color c = image->color;
        // The previous fade may have left the alpha at 0, so it must be reset before fading again.
        c.a = 1.0f;
        image->color = c;
        engine::Tweens::DOFade(image, 0.0f, duration).SetTarget(this);
    }
}

}  // namespace Pelican::LeftOrRight
