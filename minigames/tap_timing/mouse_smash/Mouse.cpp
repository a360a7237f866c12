/*
 * Runs a mouse's pop-up and its reaction to a smash. MouseOn starts a coroutine that raises the
 * object, waits and lowers it again, with isHit true in between. MouseBeated squashes the body
 * alone, so height and scale change independently.
 */
#include "minigames/tap_timing/mouse_smash/Mouse.h"

#include "core/game/Yielders.h"
#include "core/kits/horse_racing/SoundManager.h"
#include "engine/anim/Animator.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenShortcuts.h"

namespace MiniGame::HorseRacing {

void Mouse::Slide(float y, float seconds) {
    engine::Transform* tf = transform();
    // A height tween still running would overwrite the position set below.
    engine::Tween::KillTarget(gameObject());
    if (seconds <= 0.0f) {
        engine::Vector3 p = tf->localPosition();
        tf->setLocalPosition({p.x, y, p.z});
        return;
    }
    engine::Tweens::DOLocalMoveY(tf, y, seconds);
}

void Mouse::MouseOn() {
    StartCoroutine(MouseOnRoutine());
}

engine::Routine Mouse::MouseOnRoutine() {
    if (animator) animator->SetTrigger("Begin");
    // The pop-up stands for the animation: the collider is in the zone at once.
    Slide(kUpY, 0.0f);
    // Starts at full size, even if the last smash left the body squashed.
    if (body) body->transform()->setLocalScale({1, 1, 1});
    isHit = true;
    co_await Pelican::Yielders::Get(kUpSeconds);
    if (animator) {
        animator->ResetTrigger("Begin");
        animator->SetTrigger("End");
    }
    Slide(kDownY, 0.0f);
    isHit = false;
}

void Mouse::MouseBeated() {
    if (mouseAnimator) {
        mouseAnimator->ResetTrigger("Beated");
        mouseAnimator->SetTrigger("Beated");
    }
    if (body) {
        engine::Transform* tf = body->transform();
        // An earlier recovery is stopped first, so it cannot stretch the body during the new
        // squash. The body then stays flat for 0.3 seconds and grows back over 0.4, 0.7 in all.
        engine::Tween::KillTarget(body.get());
        tf->setLocalScale({1.3f, 0.35f, 1.3f});
        engine::Tweens::DOScale(tf, 1.0f, 0.4f).SetDelay(0.3f);
    }
    SoundManager::PlaySound(SoundEffect::MouseGetHit);
}

}  // namespace MiniGame::HorseRacing
