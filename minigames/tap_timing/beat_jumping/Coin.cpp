/*
 * Plays a pooled coin's rise and half turn side by side, waits 0.1 seconds and returns it to the
 * pool, 0.6 seconds in all with the default duration.
 */
#include "minigames/tap_timing/beat_jumping/Coin.h"

#include "core/kits/ParticlePool.h"
#include "core/kits/valdek/SimplePool.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenShortcuts.h"

namespace MiniGame::HorseRacing {

void Coin::PlayAnim(bool isNice) {
    (void)isNice;
    ParticlePool::Play(ParticleType::GainCoin, transform()->position(), transform()->rotation());
    // A pooled coin can be used again, so an older sequence is stopped before it can move or
    // despawn the coin during the new run.
    if (sequence_.IsActive()) sequence_.Kill();
    engine::Ref<Coin> self = this;
    engine::Transform* t = transform();
    sequence_ = engine::Tween::Sequence();
    sequence_
        .Append(engine::Tweens::DOMoveY(t, t->position().y + riseHeight, riseDuration)
                    .SetEase(engine::Ease::OutQuad))
        .Join(engine::Tweens::DORotate(t, {0, 180, 0}, riseDuration).SetEase(engine::Ease::Linear))
        .AppendInterval(0.1f)
        .AppendCallback([self] {
            if (self) self->Despawn();
        });
}

void Coin::Despawn() {
    MiniGame::ValdekJO::SimplePool::Despawn(this);
}

}  // namespace MiniGame::HorseRacing
