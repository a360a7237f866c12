/*
 * Each trigger contact runs OnHit and then Xoay. OnHit picks the stage from the count of earlier
 * hits, and isBreaking closes that path and opens the one in Xoay. The flag turns true when the
 * bottom half's drop ends, or at once when there is no bottom half.
 */
#include "minigames/tap_timing/baseball/Star.h"

#include "core/kits/horse_racing/SoundManager.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenShortcuts.h"

namespace MiniGame::HorseRacing {

void Star::OnTriggerEnter(engine::Collider3D*) {
    OnHit();
    // Runs after OnHit so that a hit which sets isBreaking at once also spins; with a falling
    // half, the spin waits for a later hit.
    Xoay();
}

void Star::OnHit() {
    if (isBreaking) return;
    const int n = hitCount;
    hitCount += 1;
    if (n == 0)
        BreakEgg();
    else if (n == 1)
        FlyTopShell();
    else
        FlyDownShell();
}

void Star::BreakEgg() {
    if (baseEgg) baseEgg->SetActive(false);
    if (brokenEgg) brokenEgg->SetActive(true);
}

void Star::FlyTopShell() {
    if (!upperHalf) return;
    // The callback holds its own reference and checks it, as the half may be gone when the 0.25
    // second tween ends.
    engine::Ref<engine::SceneObject> half = upperHalf;
    engine::Transform* t = half->transform();
    engine::Tweens::DOMoveY(t, t->position().y + 2.0f, 0.25f)
        .SetEase(engine::Ease::OutQuad)
        .OnComplete([half] {
            if (half) half->SetActive(false);
        });
}

void Star::FlyDownShell() {
    if (!downHalf) {
        isBreaking = true;
        return;
    }
    engine::Ref<engine::SceneObject> half = downHalf;
    engine::Ref<Star> self = this;
    engine::Transform* t = half->transform();
    engine::Tweens::DOMoveY(t, t->position().y - 1.5f, 0.25f)
        .SetEase(engine::Ease::OutQuad)
        .OnComplete([half, self] {
            if (half) half->SetActive(false);
            if (self) self->isBreaking = true;
        });
}

void Star::Xoay() {
    if (!isBreaking) return;
    engine::Transform* t = transform();
    // Adds 360 degrees around y, and FastBeyond360 keeps the full turn instead of reducing it to
    // none.
    engine::Tween::Rotate(
        [t] { return t->rotation(); }, [t](const engine::Quaternion& q) { t->setRotation(q); },
        t->eulerAngles() + engine::Vector3{0, 360, 0}, duration, engine::RotateMode::FastBeyond360)
        .SetTarget(gameObject())
        .SetEase(engine::Ease::Linear);
    if (boomEffect) boomEffect->Play();
    SoundManager::PlaySound(SoundEffect::ThrowingTriplePoint);
}

}  // namespace MiniGame::HorseRacing
