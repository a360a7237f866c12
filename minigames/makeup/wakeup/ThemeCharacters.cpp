/*
 * Moves and poses the characters of a room; the race controller decides when. The boss is advanced
 * by Tick from the controller's Update, while the caller and the sleeper react to each tap. Poses
 * go through PoseAnimation, whose end report brings the caller back to idle.
 */
#include "minigames/makeup/wakeup/ThemeCharacters.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenShortcuts.h"
#include "minigames/makeup/wakeup/PoseAnimation.h"

namespace TobiRK::Minigame::TapWakeUp {

void BossController::Setup(float moveDuration) {
    done = false;
    moving = true;
    // The lower bound keeps the speed division below away from zero.
    duration = std::max(moveDuration, 0.1f);
    if (startTop) transform()->setPosition(startTop->transform()->position());
    if (!startTop || !endBottom) {
        speed = 0.0f;
        return;
    }
    engine::Vector3 a = startTop->transform()->position();
    engine::Vector3 b = endBottom->transform()->position();
    float dx = b.x - a.x, dy = b.y - a.y, dz = b.z - a.z;
    speed = std::sqrt(dx * dx + dy * dy + dz * dz) / duration;
}

void BossController::Tick(float dt) {
    if (!moving || done || !startTop || !endBottom) return;
    engine::Vector3 p = transform()->position();
    engine::Vector3 b = endBottom->transform()->position();
    float dx = b.x - p.x, dy = b.y - p.y, dz = b.z - p.z;
    float d = std::sqrt(dx * dx + dy * dy + dz * dz);
    float step = speed * dt;
    if (d > 0.0f) {
        // Capping the share at 1 prevents overshooting: with 0.005 units left and a step of
        // 0.0086, the boss lands exactly on the end.
        float k = std::min(1.0f, step / d);
        p = {p.x + dx * k, p.y + dy * k, p.z + dz * k};
        transform()->setPosition(p);
    }
    dx = b.x - p.x, dy = b.y - p.y, dz = b.z - p.z;
    // Compares squared distance, so 0.0001 means closer than 0.01 units. Arriving does not end the
    // race; the controller's clock does.
    if (dx * dx + dy * dy + dz * dz < 0.0001f) {
        transform()->setPosition(b);
        moving = false;
        done = true;
    }
}

void BossController::PlayAnim(const std::string& name, bool loop) {
    if (name.empty() || !skeletonAnimation) return;
    skeletonAnimation->SetAnimation(name, loop);
}

void CallerController::Start() {
    PlayIdle();
    if (!skeletonAnimation) return;
    engine::Ref<CallerController> self(this);
    // Returns to idle after a shout, but not after the win or lose pose, whose names differ.
    // During quick tapping each new shout cancels the previous end report, so idle comes back only
    // after the last one.
    skeletonAnimation->onComplete = [self](const std::string& name) {
        if (self && name == self->callLoopAnim && !self->isAttacking) self->PlayIdle();
    };
}

void CallerController::PlayCalling() {
    isAttacking = true;
    if (skeletonAnimation) {
        skeletonAnimation->ClearTracks();
        skeletonAnimation->SetAnimation(callLoopAnim, false);
    }
    StartCoroutine(ClearAttackNextFrame());
}

engine::Routine CallerController::ClearAttackNextFrame() {
    co_await engine::NextFrame();
    isAttacking = false;
}

void CallerController::PlayIdle() {
    if (skeletonAnimation && !idleAnim.empty()) skeletonAnimation->SetAnimation(idleAnim, true);
}

void CallerController::PlayCheer() {
    if (skeletonAnimation && !cheerAnim.empty()) skeletonAnimation->SetAnimation(cheerAnim, false);
}

void CallerController::PlayFail() {
    if (skeletonAnimation && !failAnim.empty()) skeletonAnimation->SetAnimation(failAnim, false);
}

void WakeableSeatController::PlaySleep() {
    if (skeletonAnimation) skeletonAnimation->SetAnimation(sleepAnim, true);
}

void WakeableSeatController::PlayAwake() {
    if (skeletonAnimation) skeletonAnimation->SetAnimation(awakeAnim, false);
    if (fxZZZ) fxZZZ->Stop();
}

void WakeableSeatController::ShakeOnTap() {
    // The rest position is read once, before the first shake; reading it in mid-shake would store
    // a raised height.
    if (!cached_) {
        rest_ = transform()->localPosition();
        cached_ = true;
    }
    shake_.Kill();
    transform()->setLocalPosition(rest_);
    engine::Ref<WakeableSeatController> self(this);
    // Half the duration goes up and the second loop comes back: from -1.0 to -0.85 in 0.075
    // seconds, then down again in the same time.
    shake_ = engine::Tweens::DOLocalMoveY(transform(), rest_.y + shakeOffsetY, shakeDuration / 2.0f)
                 .SetEase(engine::Ease::OutQuad)
                 .SetLoops(2, engine::LoopType::Yoyo)
                 .SetTarget(gameObject())
                 .OnComplete([self] {
                     if (self) self->transform()->setLocalPosition(self->rest_);
                 });
}

void RightSeatCharacterController::Bind(const std::string& sprite) {
    if (!spriteRenderer) return;
    spriteRenderer->sprite = engine::SpriteLibrary::Of(engine()).Get(sprite);
    // isRightSeat must be set before Bind, as it is read only here.
    spriteRenderer->flipX = isRightSeat;
}

}  // namespace TobiRK::Minigame::TapWakeUp
