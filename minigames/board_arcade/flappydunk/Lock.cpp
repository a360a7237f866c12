/*
 * A touch opens the lock once: the two switch objects swap, two sounds play and the lock slides
 * down before it is deactivated. Update then waits until ring and lock are both inactive and hands
 * the whole piece to the pool. That return deactivates the piece, and OnDisable puts every part
 * back for the next use.
 */
#include "minigames/board_arcade/flappydunk/Lock.h"

#include "engine/core/Engine.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenShortcuts.h"
#include "minigames/board_arcade/flappydunk/GameManager.h"
#include "minigames/board_arcade/flappydunk/ObjectPool.h"

namespace FlappyDunk::SamoLD {

using MiniGame::HorseRacing::SoundEffect;

void Lock::OnTriggerEnter2D(engine::Collider2D*) {
    // Later touches must not restart the fall or the sounds; the flag is cleared when the piece is
    // disabled.
    if (isOpen) return;
    isOpen = true;
    if (switchOn) switchOn->SetActive(true);
    if (switchOff) switchOff->SetActive(false);
    if (GameManager* gm = GameManager::instance.get()) {
        gm->PlaySound(SoundEffect::FlappyDunkGetItem);
        gm->PlaySound(SoundEffect::BreakChain);
    }
    // The opening: the lock falls off the ring and is gone.
    engine::SceneObject* lock = ringLock.get();
    if (!lock) return;
    engine::Ref<engine::SceneObject> ref(lock);
    // The target is relative to where the lock hangs: from a local y of 0.5 it falls to -1.5.
    open_ = engine::Tweens::DOLocalMoveY(lock->transform(), lock->transform()->localPosition().y - 2.0f,
                                         kOpenTime)
                .OnComplete([ref] {
                    if (ref) ref->SetActive(false);
                });
}

void Lock::Update() {
    // A reference that is not set counts as gone, so it cannot hold the piece back.
    bool ringGone = !ring || !ring->activeSelf();
    bool lockGone = !ringLock || !ringLock->activeSelf();
    if (ringGone && lockGone && objectPool) objectPool->ReturnObjectToPool(gameObject());
}

void Lock::OnDisable() {
    // Killed before the reset, or a fall still running would go on moving the restored lock and
    // then hide it.
    open_.Kill();
    isOpen = false;
    if (switchOff) switchOff->SetActive(true);
    if (switchOn) switchOn->SetActive(false);
    if (ringLockRenderer && !spriteLockOrigin.empty())
        ringLockRenderer->sprite = engine::SpriteLibrary::Of(engine()).Get(spriteLockOrigin);
    if (!ring || !ringLock) return;
    ring->SetActive(true);
    ringLock->SetActive(true);
    ring->transform()->setLocalRotation(
        engine::Quaternion::Euler(0, 0, engine().random().Range(0.0f, kMaxTurn)));
    // The fall has moved the lock, so it takes the ring's place again, and the ring's new random
    // turn to stay lined up with it.
    ringLock->transform()->setLocalPosition(ring->transform()->localPosition());
    ringLock->transform()->setLocalRotation(ring->transform()->localRotation());
}

}  // namespace FlappyDunk::SamoLD
