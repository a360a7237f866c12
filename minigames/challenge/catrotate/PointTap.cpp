/*
 * One note of the lane: it slides at constant speed to endX and destroys itself there, and can
 * take a random look or the miss sprite.
 */
#include "minigames/challenge/catrotate/PointTap.h"

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenShortcuts.h"

namespace Challenge::CatRotate {

void PointTap::Slide() {
    engine::Ref<PointTap> self = this;
    // Linear easing keeps the arrival at the ring predictable. The note may be gone before the
    // slide ends, so self is tested.
    engine::Tweens::DOLocalMoveX(transform(), endX, seconds).SetEase(engine::Ease::Linear).OnComplete([self] {
        if (self) self->DestroySelf();
    });
}

void PointTap::TakeRandomSprite() {
    if (!spriteRendererTap || spritePoint.empty()) return;
    // Range excludes its upper bound: three sprites give 0 to 2.
    int at = engine().random().Range(0, static_cast<int>(spritePoint.size()));
    spriteRendererTap->sprite = engine::SpriteLibrary::Load(spritePoint[static_cast<size_t>(at)]);
}

void PointTap::ShowFail() {
    if (spriteRendererTap && !spriteFail.empty())
        spriteRendererTap->sprite = engine::SpriteLibrary::Load(spriteFail);
}

void PointTap::DestroySelf() {
    engine().Destroy(gameObject());
}

}  // namespace Challenge::CatRotate
