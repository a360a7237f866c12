/*
 * Times a gun's shots and reloads and throws its shell casings. The manager sets the trigger with
 * SetBang, Update turns it into Shoot, Thao and Reload events, and these report back to the
 * manager, which counts the rounds and calls TriggerReload.
 */
#include "minigames/challenge/gunbang/GunAnim.h"

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenShortcuts.h"
#include "minigames/challenge/gunbang/GunBangManager.h"

namespace Challenge::GunBang {

namespace {
constexpr float kThaoAt = 0.15f;               // into the reload: the magazine comes out
constexpr float kReloadAt = 0.55f;             // the new one goes in
constexpr float kCasingForce = 1.0f / 400.0f;  // the throw's force to this world's impulse
}  // namespace

void GunAnim::SetBang(bool bang) {
    // Only a fresh press rearms the gun; repeating true neither gives a pistol a second shot nor
    // resets the fire rate.
    if (bang && !isBang_) {
        pistolFired_ = false;
        nextShot_ = 0.0f;
    }
    isBang_ = bang;
}

void GunAnim::TriggerReload() {
    reloadLeft_ = reloadSeconds;
    magazineIn_ = true;
}

void GunAnim::Update() {
    float dt = engine().time().deltaTime;
    if (reloadLeft_ > 0.0f) {
        float before = reloadSeconds - reloadLeft_;
        reloadLeft_ -= dt;
        float after = reloadSeconds - reloadLeft_;
        // Fires on the frame that crosses the mark, so a long frame cannot skip an event: a step
        // from 0.10 to 0.60 runs both, in order.
        if (before < kThaoAt && after >= kThaoAt) Thao();
        if (before < kReloadAt && after >= kReloadAt) Reload();
        return;
    }
    if (!isBang_) {
        if (!isPistol) nextShot_ = 0.0f;
        return;
    }
    if (isPistol) {
        if (!pistolFired_) {
            pistolFired_ = true;
            Shoot();
        }
        return;
    }
    nextShot_ -= dt;
    if (nextShot_ <= 0.0f) {
        // Adding the interval keeps the remainder: at -0.02 the next wait is 0.08, not 0.1.
        nextShot_ += fireInterval;
        Shoot();
    }
}

void GunAnim::Shoot() {
    if (body) {
        // At the default rate of 0.1 s a shot comes before the 0.12 s punch ends, so the angle is
        // reset to stop the recoil from adding up.
        body->transform()->setLocalEulerAngles({0, 0, 0});
        engine::Tweens::DOPunchRotation(body->transform(), {0, 0, 12.0f}, 0.12f, 4);
    }
    if (manager) manager->IncreaseBullet();
}

void GunAnim::Reload() {
    if (manager) manager->OnReload();
}

void GunAnim::Thao() {
    if (manager) manager->OnMagazineOut();
}

void ButtletForce::Start() {
    engine::Random& rnd = engine().random();
    if (rbBullet)
        rbBullet->AddForce({rnd.Range(-2000.0f, -1000.0f) * kCasingForce, 1000.0f * kCasingForce * -1.0f},
                           engine::ForceMode2D::Impulse);
    engine::Tweens::DOLocalRotate(transform(), {0, 0, 180}, rnd.Range(0.1f, 0.4f))
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1, engine::LoopType::Incremental);
    engine().Destroy(gameObject(), 1.5f);
}

}  // namespace Challenge::GunBang
