/*
 * Fires pooled balls along an arc and returns them to their pool after a fixed life. A launcher
 * listens to the shooting event while enabled; a shot starts a coroutine that winds up, waits,
 * spawns a unit and gives its body the velocity BallisticVelocity() works out. The spawned object
 * stays in `projectile`, which the zigzag shot later moves by hand along waypoints. FireZick()
 * therefore needs an earlier shot whose object still exists.
 */
#include "minigames/tap_timing/core/ProjectileLauncher.h"

#include <cmath>
#include <vector>

#include "core/kits/horse_racing/SoundManager.h"
#include "core/kits/valdek/SimplePool.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics3d/Physics3D.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenShortcuts.h"

namespace MiniGame::HorseRacing {

engine::Vector3 BallisticVelocity(engine::Vector3 from, engine::Vector3 aim, float seconds, float arcHeight,
                                  engine::Vector3 gravity) {
    const engine::Vector3 delta = aim - from;
    const float flat = std::sqrt(delta.x * delta.x + delta.z * delta.z);
    float hx = 0.0f, hz = 0.0f;
    // An aim point straight above or below the start has no ground direction; hx and hz then stay
    // 0, which avoids a division by zero and sends the body straight up.
    if (flat > 1e-5f) {
        hx = delta.x / flat;
        hz = delta.z / flat;
    }
    if (seconds <= 0.0f) return {0, 0, 0};
    const float speed = delta.magnitude() / seconds;
    const float g = gravity.magnitude();
    // The ½gT² term cancels the fall during the flight, leaving a net rise of arcHeight after
    // `seconds`. With arcHeight 2, g 10 and 2 seconds: (2 + 20) / 2 = 11 units per second. Only
    // the size of gravity enters, so it is taken to point down.
    const float vertical = (arcHeight + 0.5f * g * seconds * seconds) / seconds;
    return {speed * hx, vertical, speed * hz};
}

void Fruit::OnEnable() {
    // Pooled fruit is enabled again for a new throw, so the age must restart or the old one would
    // shorten its life.
    timer = 0.0f;
}

void Fruit::Update() {
    timer += engine().time().deltaTime;
    if (timer > kLifetime) {
        timer = 0.0f;
        MiniGame::ValdekJO::SimplePool::Despawn(this);
    }
}

}  // namespace MiniGame::HorseRacing

using MiniGame::HorseRacing::EventManager;

void ProjectileLauncher::OnEnable() {
    // The handler holds a Ref and tests it, so an event arriving after the launcher is gone does
    // nothing.
    engine::Ref<ProjectileLauncher> self = this;
    token_ = EventManager::OnShootingFruit().Add([self](int i, MiniGame::ValdekJO::PoolType fruit) {
        if (self) self->LaunchWithPhysics(i, fruit);
    });
}

void ProjectileLauncher::OnDisable() {
    EventManager::OnShootingFruit().Remove(token_);
    token_ = 0;
}

void ProjectileLauncher::LaunchWithPhysics(int shotIndex, MiniGame::ValdekJO::PoolType fruitToShoot) {
    if (fireRoutine) StopCoroutine(fireRoutine);
    fireRoutine = StartCoroutine(Fire(shotIndex, fruitToShoot));
}

engine::Routine ProjectileLauncher::Fire(int shotIndex, MiniGame::ValdekJO::PoolType fruitToShoot) {
    // Index 0 addresses all launchers: one with index 2 answers shots 0 and 2 and ignores shot 1.
    if (shotIndex != 0 && shotIndex != index) co_return;
    if (animator) animator->SetTrigger("Attack");
    // The squash lasts exactly as long as the wait below, so the spring back starts as the shot
    // leaves.
    WindUp(fireTime);
    co_await engine::WaitSeconds(fireTime);
    using MiniGame::HorseRacing::SoundEffect;
    using MiniGame::HorseRacing::SoundManager;
    if (smokeCannon) smokeCannon->Play();
    SoundManager::PlaySound(isCannon ? SoundEffect::CannonShooting : SoundEffect::SwingWeapon, nullptr, 0.5f);
    if (animator) animator->ResetTrigger("Attack");
    fruitType = fruitToShoot;
    if (!startPoint) co_return;
    engine::Transform* from = startPoint->transform();
    MiniGame::ValdekJO::GameUnit* unit =
        MiniGame::ValdekJO::SimplePool::Spawn(fruitToShoot, from->position(), from->rotation());
    if (!unit) co_return;
    // Kept for FireZigzag(), which moves the last projectile instead of spawning one.
    projectile = unit->gameObject();
    if (auto* body = unit->gameObject()->GetComponent<engine::Rigidbody>()) {
        // Without an end point the aim equals the start, so the ground speed is 0 and the ball
        // goes straight up.
        engine::Vector3 aim = endPoint ? endPoint->transform()->position() : from->position();
        body->setVelocity(MiniGame::HorseRacing::BallisticVelocity(
            from->position(), aim, duration, arcHeight, engine().System<engine::Physics3D>().gravity()));
        engine::Random& r = engine().random();
        body->setAngularVelocity({r.Range(-5.0f, 5.0f), r.Range(-5.0f, 5.0f), r.Range(-5.0f, 5.0f)});
    }
    fireRoutine = {};
}

void ProjectileLauncher::WindUp(float seconds) {
    if (!attackBody) return;
    windUp_.Kill();
    engine::Transform* t = attackBody->transform();
    // The rest scale is read once, before the first squash; reading it on a later call could catch
    // the body half squashed and make that its new rest.
    if (!attackRestKnown_) {
        attackRestKnown_ = true;
        attackRest_ = t->localScale();
    }
    t->setLocalScale(attackRest_);
    const engine::Vector3 squashed{attackRest_.x * 1.15f, attackRest_.y * 0.7f, attackRest_.z * 1.15f};
    windUp_ = engine::Tween::Sequence();
    windUp_.Append(engine::Tweens::DOScale(attackBody->transform(), squashed, seconds));
    windUp_.Append(
        engine::Tweens::DOScale(attackBody->transform(), attackRest_, 0.15f).SetEase(engine::Ease::OutBack));
}

void ProjectileLauncher::FireZick() {
    StartCoroutine(FireZigzag());
}

engine::Routine ProjectileLauncher::FireZigzag() {
    if (animator) animator->SetTrigger("Attack");
    WindUp(kZigzagAttack);
    co_await engine::WaitSeconds(kZigzagAttack);
    if (animator) animator->ResetTrigger("Attack");
    engine::SceneObject* shot = projectile.get();
    if (!shot || !startPoint) {
        engine::Log::Warning("ProjectileLauncher: no projectile to send on a zigzag.");
        co_return;
    }
    const engine::Vector3 start = startPoint->transform()->position();
    const engine::Vector3 end = endPoint ? endPoint->transform()->position() : start;
    shot->transform()->setPosition(start);
    const engine::Vector3 right = shot->transform()->right();
    // From the start to a point 4 units past the aim along world z. With the aim 20 units ahead on
    // z this is 24, so the six waypoints lie at 4, 8, 12, 16, 20 and 24.
    const engine::Vector3 beyond = end + engine::Vector3{0, 0, 4.0f} - start;
    std::vector<engine::Vector3> waypoints;
    for (int i = 1; i <= kZigzagPoints; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(kZigzagPoints);
        // Odd waypoints go to the projectile's left and even ones to its right, so the path starts
        // left and ends right.
        const float side = i % 2 == 1 ? -1.0f : 1.0f;
        waypoints.push_back(start + beyond * t + right * side);
    }
    for (const engine::Vector3& to : waypoints) {
        if (!projectile) co_return;
        const engine::Vector3 from = projectile->transform()->position();
        float elapsed = 0.0f;
        while (elapsed < kZigzagLeg) {
            co_await engine::NextFrame();
            // The object can disappear during the wait, so the Ref is tested again before it is
            // used.
            if (!projectile) co_return;
            elapsed += engine().time().deltaTime;
            // Capping at 1 on the last frame of a leg puts the projectile exactly on the waypoint,
            // whatever the frame length.
            const float k = elapsed < kZigzagLeg ? elapsed / kZigzagLeg : 1.0f;
            projectile->transform()->setPosition(from + (to - from) * k);
        }
    }
}
