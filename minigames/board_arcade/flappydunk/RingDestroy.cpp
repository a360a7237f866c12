/*
 * Each enabling plays one 0.4 second sequence that grows the piece and fades its halves, then
 * returns it to the pool. The return disables the piece, which also kills the sequence.
 */
#include "minigames/board_arcade/flappydunk/RingDestroy.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenShortcuts.h"
#include "minigames/board_arcade/flappydunk/ObjectPool.h"

namespace FlappyDunk::SamoLD {

void RingDestroy::OnEnable() {
    anim_.Kill();
    // A reused piece still has the scale of 1.5 and the alpha of 0 from its last run.
    transform()->setLocalScale({1, 1, 1});
    engine::Ref<RingDestroy> self(this);
    anim_ = engine::Tween::Sequence();
    anim_.Append(engine::Tweens::DOScale(transform(), {1.5f, 1.5f, 1}, kDuration));
    for (engine::SpriteRenderer* sr : {srBack.get(), srFront.get()}) {
        if (!sr) continue;
        sr->color = sr->color.WithAlpha(1.0f);
        // Joined, not appended, so the fades run together with the growth.
        anim_.Join(engine::Tweens::DOFade(sr, 0.0f, kDuration));
    }
    anim_.OnComplete([self] {
        if (self) self->ReturnPoolObj();
    });
}

void RingDestroy::OnDisable() {
    anim_.Kill();
    if (FX) FX->SetActive(false);
}

void RingDestroy::ReturnPoolObj() {
    if (objectPool) objectPool->ReturnObjectToPool(gameObject());
}

}  // namespace FlappyDunk::SamoLD
