#pragma once

#include <functional>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "minigames/soccer/campaign/D_Projectile.h"

namespace engine {
class Collider2D;
class Rigidbody2D;
}  // namespace engine
namespace Pelican::VintorSoccer {
class Baller_BallVisual;
}
class SimpleLevelMenuManager;

// A kicked campaign ball: impact effects and sounds by what it hits, a fixed-speed bounce off "Bounce"
// surfaces, its place in the level's ball list and its freeze at the end of the level.
class Projectile : public engine::Component {
public:
    using Effect = std::function<void(engine::Vector3 at)>;

    const D_Projectile* data = &D_Projectile::Default();
    engine::Ref<Pelican::VintorSoccer::Baller_BallVisual> visualChanger;
    engine::Ref<engine::Collider2D> collider;
    engine::Ref<engine::Rigidbody2D> rb;
    Effect fxImpact;
    Effect fxImpactSmall;
    engine::Vector3 lastVelo;
    engine::Ref<SimpleLevelMenuManager> gameManager;
    bool isStoppedByEndGame = false;

    Pelican::VintorSoccer::Baller_BallVisual* VisualChanger() const { return visualChanger.get(); }
    engine::Collider2D* Collider() const { return collider.get(); }
    engine::Rigidbody2D* Rb() const { return rb.get(); }

    void Start() override;
    void Update() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    void OnDestroy() override;

    void StopMoving();
};
