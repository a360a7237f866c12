#pragma once

#include <functional>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/MessageReceiver.h"
#include "engine/scene/Object.h"
#include "minigames/soccer/campaign/D_Projectile.h"

// An exploding barrel: a hit from the triggering layers or at 3 units a second or more blows it, hurting
// and flinging what is near and passing the blast to the barrels around it that are still whole.
class ExplosionBarrelController : public engine::Component, public engine::MessageReceiver {
public:
    using Effect = std::function<void(engine::Vector3 at)>;

    float radius = 1.5f;
    bool isExploded = false;
    const D_Projectile* data = &D_Projectile::Default();
    Effect explosionObject;  // the blast left where the barrel stood
    Effect explosionPrefab;  // the pooled blast of a chained explosion
    int whatIsExplode = ~0;
    int whatIsTriggered = 0;
    int whatIsDamageable = ~0;
    int whatIsAddForce = ~0;
    engine::Event<> onImpact;
    float threshhold = 1.0f;
    float offset = 0.1f;
    float delay = 1.0f;

    void Awake() override;
    void Start() override { isExploded = false; }
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;

    void Explode();
    void CauseDamage();
    void SpawnForce();
    void SpawnExplosion();

private:
    engine::Vector2 Away(const engine::Transform* from) const;
};
