#pragma once

#include <functional>

#include "core/SharedEnums.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "minigames/soccer/campaign/D_Projectile.h"
#include "minigames/soccer/campaign/PlayerState.h"

namespace engine {
class Collider2D;
class Rigidbody2D;
}  // namespace engine
namespace Pelican::VintorSoccer {
class Baller_BallVisual;
class PvpCollisionHandler;
}  // namespace Pelican::VintorSoccer

// A ball of the turn-based match: impact effects and sounds by what it hits, the fixed-speed bounce off
// "Bounce" surfaces, its owner, its freeze and its removal (always unregistered first, so a ball removed
// inside a goal never scores). Balls come from the core pool and go back to it.
class PvpProjectile : public engine::Component {
public:
    using Effect = std::function<void(engine::Vector3 at)>;

    engine::Vector3 lastVelo;
    ::Owner owner = ::Owner::PLAYER;
    engine::Ref<engine::Collider2D> collider;
    engine::Ref<engine::Rigidbody2D> rb;
    engine::Ref<Pelican::VintorSoccer::Baller_BallVisual> ballVisual;
    Effect fxImpact, fxImpactSmall;
    const D_Projectile* data = &D_Projectile::Default();
    engine::Ref<Pelican::VintorSoccer::PvpCollisionHandler> collisionHandler;
    bool isAwake = false;
    engine::Ref<engine::Collider2D> kickerBody;  // the body of the kicker whose kick it passes through

    engine::Collider2D* Collider() const { return collider.get(); }
    engine::Rigidbody2D* Rb() const { return rb.get(); }
    Pelican::VintorSoccer::Baller_BallVisual* BallVisual() const { return ballVisual.get(); }

    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;

    void SetOwner(::Owner o) { owner = o; }
    void FreezeBall();
    void RemoveSelf();
    // The bounce off a "Bounce" surface: the reflected direction at `bounceForce`.
    static engine::Vector2 Bounce(engine::Vector2 lastVelocity, engine::Vector2 normal, float bounceForce);
};
