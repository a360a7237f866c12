/*
 * Plays a furniture piece's entrance. Each enabled effect first puts its target in the starting
 * state and then tweens it to the default, all at the same time and for the same duration. The
 * skeleton fade alone keeps a handle and can end by clicking the linked interactable object.
 */
#include "hub/decor/AppearableObject.h"

#include <algorithm>

#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenShortcuts.h"
#include "hub/decor/InteractableObject.h"

namespace Quillo::Minigame::LobbyDecoration {

// An effect runs only if its flag is set and its target exists, so a half-configured piece skips
// it quietly. isAlpha serves both the skeleton and the sprite fade.
void AppearableObject::Appear() {
    if (isEffectAppear && fxAppear) fxAppear->SetActive(true);
    if (isMecanim && isAlpha) TweenAlpha(defaultAlpha, animDuration);
    if (isSpriteRender && isAlpha && spriteRenderer) {
        engine::Color c = spriteRenderer->color;
        // Only the alpha is replaced, which keeps the sprite's tint.
        c.a = initialAlpha;
        spriteRenderer->color = c;
        engine::Tweens::DOFade(spriteRenderer.get(), defaultAlpha, animDuration).SetEase(easeAlpha);
    }
    if (isScale && targetScaler) {
        targetScaler->transform()->setLocalScale({initialScale, initialScale, initialScale});
        engine::Tweens::DOScale(targetScaler->transform(), defaultScale, animDuration).SetEase(easeScale);
    }
    if (isLocalPos && targetPoser) {
        targetPoser->transform()->setLocalPosition(initialPos);
        engine::Tweens::DOLocalMove(targetPoser->transform(), defaultPos, animDuration).SetEase(easePos);
    }
}

void AppearableObject::TweenAlpha(float targetAlpha, float duration) {
    if (!skeletonMecanim) return;
    tmpAlpha = initialAlpha;
    if (auto* s = skeletonMecanim->skeleton()) s->color = engine::Color(1, 1, 1, tmpAlpha);
    // Stops a fade still running from an earlier call, so that two do not drive the same skeleton.
    tweenMecanim.Kill();
    engine::Ref<AppearableObject> self = this;
    tweenMecanim = engine::Tweens::DOFade(skeletonMecanim.get(), std::min(targetAlpha, 1.0f), duration)
                       .SetEase(easeAlpha)
                       .OnComplete([self, targetAlpha] {
                           // The piece may be gone by the time the fade ends, hence the check on
                           // the captured reference.
                           if (!self) return;
                           self->tmpAlpha = targetAlpha;
                           if (self->isTriggerAfterAnim && self->interactableObject)
                               self->interactableObject->OnClick();
                       });
}

// Jumps straight to the resting alpha without a tween.
void AppearableObject::SetColor() {
    if (auto* s = skeletonMecanim ? skeletonMecanim->skeleton() : nullptr)
        s->color = engine::Color(1, 1, 1, defaultAlpha);
}

}  // namespace Quillo::Minigame::LobbyDecoration
