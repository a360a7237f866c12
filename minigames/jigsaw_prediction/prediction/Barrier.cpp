/*
 * Swaps the bumper's picture and answers a hit by an object tagged Player with a short two-step
 * tween, either a shrink and regrow or a dip and rise.
 */
#include "minigames/jigsaw_prediction/prediction/Barrier.h"

#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Collision2D.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenShortcuts.h"

namespace Minigame::Prediction {

void Barrier::SetImageBarrier(const std::string& sprite) {
    if (imageBarrier) imageBarrier->sprite = engine::SpriteLibrary::Load(sprite);
}

void Barrier::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (!collision.gameObject || !collision.gameObject->CompareTag("Player")) return;
    engine::Ref<Barrier> self = this;
    if (barrierAnimType == BarrierAnimType::Swivel) {
        engine::Tweens::DOScale(transform(), scaleValue * 0.95f, 0.07f).OnComplete([self] {
            if (self) engine::Tweens::DOScale(self->transform(), self->scaleValue, 0.07f);
        });
        return;
    }
    // The rise aims at the stored positionInstantiate.y, not at the height on impact, so a hit
    // during a dip cannot lower the barrier for good: from rest at 2 it dips to 1.95 and returns
    // to 2.
    engine::Tweens::DOMoveY(transform(), transform()->position().y - 0.05f, 0.05f).OnComplete([self] {
        if (self) engine::Tweens::DOMoveY(self->transform(), self->positionInstantiate.y, 0.05f);
    });
}

}  // namespace Minigame::Prediction
