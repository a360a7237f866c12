/*
 * A judged jump reaches the block through BeatJumpZone, and the first one starts the sound, fade,
 * bounce and coin together. The end of the bounce destroys the ring.
 */
#include "minigames/tap_timing/beat_jumping/PopHitBox.h"

#include "core/kits/horse_racing/SoundManager.h"
#include "core/kits/valdek/SimplePool.h"
#include "engine/core/Engine.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenShortcuts.h"
#include "minigames/tap_timing/beat_jumping/Coin.h"

namespace MiniGame::HorseRacing {

void PopHitBox::OnEnable() {
    // Colour and position are recorded on the first enable only, so a later one cannot store a
    // faded or raised block as the original.
    if (taken_) return;
    taken_ = true;
    boxRenderer = GetComponent<engine::MeshRenderer>();
    if (boxRenderer) {
        blockMaterial = boxRenderer->material();
        originalColor = blockMaterial->GetColor("_BaseColor");
    }
    originalPos = transform()->position();
}

void PopHitBox::PlayBlockAnimation(bool isNice) {
    if (isHit) return;
    isHit = true;
    SoundManager::PlaySound(SoundEffect::JumpingHitBox);
    if (blockMaterial && boxRenderer) {
        engine::Ref<engine::MeshRenderer> r = boxRenderer;
        engine::Color from = originalColor;
        // The bounce removes the ring while this one second fade is still running, so both
        // callbacks check that the renderer exists.
        engine::Tween::To(
            gameObject(), [r, from] { return r ? r->material()->GetColor("_BaseColor").a : from.a; },
            [r, from](float a) {
                if (!r) return;
                engine::Color c = from;
                c.a = a;
                r->material()->SetColor("_BaseColor", c);
            },
            0.1f, fadeDuration);
    }
    engine::Ref<engine::SceneObject> root = parent;
    engine::Engine* e = &engine();
    // Only the height of originalPos is used, so a lane shifted in x does not matter. Two loops of
    // 0.15 seconds take the block up and back in 0.3.
    engine::Tweens::DOMoveY(transform(), originalPos.y + bounceHeight, bounceDuration)
        .SetLoops(2, engine::LoopType::Yoyo)
        .SetEase(engine::Ease::OutQuad)
        .OnComplete([root, e] {
            if (root) e->Destroy(root.get());
        });
    using MiniGame::ValdekJO::PoolType;
    Coin* coin = MiniGame::ValdekJO::SimplePool::Spawn<Coin>(
        isNice ? PoolType::CoinRed : PoolType::Coin, transform()->position() + engine::Vector3{0, 1, 0},
        engine::Quaternion::identity());
    // The pool type has already settled the coin's colour, and PlayAnim ignores its flag.
    if (coin) coin->PlayAnim(false);
}

void BeatJumpZone::PopBox(bool isNice) {
    if (hitBox) hitBox->PlayBlockAnimation(isNice);
}

}  // namespace MiniGame::HorseRacing
