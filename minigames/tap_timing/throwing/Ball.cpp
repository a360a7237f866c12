/*
 * Times a thrown ball and judges what it does at a ring. Passing through a ring's trigger scores,
 * while touching its solid collider sets isHit, after which triggers are ignored.
 */
#include "minigames/tap_timing/throwing/Ball.h"

#include "core/kits/ParticlePool.h"
#include "core/kits/horse_racing/SoundManager.h"
#include "core/kits/valdek/SimplePool.h"
#include "engine/core/Engine.h"
#include "engine/physics3d/Collider3D.h"
#include "engine/physics3d/Collision3D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "minigames/tap_timing/throwing/ThrowPoint.h"
#include "minigames/tap_timing/throwing/ThrowingBallManager.h"
#include "minigames/tap_timing/throwing/ThrowingTypes.h"

namespace MiniGame::ThrowingBall {

void Ball::Update() {
    timer += engine().time().deltaTime;
    if (timer <= kLifetime) return;
    // Cleared before the ball goes back, because a pooled object keeps its fields and would
    // otherwise expire early on its next use.
    timer = 0.0f;
    ValdekJO::SimplePool::Despawn(this);
}

void Ball::OnTriggerEnter(engine::Collider3D* other) {
    if (isHit || !other || other->gameObject()->tag() != kRingTag) return;
    ThrowPoint* ring = other->gameObject()->GetComponent<ThrowPoint>();
    // A ring object without a ThrowPoint still counts, for 1 point.
    int bonus = ring ? ring->pointBonus : 1;
    if (ThrowingBallManager* manager = ThrowingBallManager::Instance) {
        manager->GainPoint(index, bonus);
        manager->DisplayText(index, bonus, transform());
    }
    ParticlePool::Play(ParticleType::Hit, transform()->position(), transform()->rotation());
}

void Ball::OnCollisionEnter(const engine::Collision3D& collision) {
    if (!collision.collider || collision.collider->gameObject()->tag() != kRingTag) return;
    // Tested before the flag is set, so repeated bounces on rings sound once.
    if (!isHit) HorseRacing::SoundManager::PlaySound(HorseRacing::SoundEffect::Contact, nullptr, 0.5f);
    isHit = true;
}

}  // namespace MiniGame::ThrowingBall
