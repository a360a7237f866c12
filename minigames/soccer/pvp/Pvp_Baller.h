#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/SharedEnums.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "minigames/soccer/campaign/D_Projectile.h"
#include "minigames/soccer/campaign/PlayerState.h"

namespace engine {
class Collider2D;
class SceneObject;
class SpriteRenderer;
class Transform;
}  // namespace engine
namespace Pelican {
struct DataTextureSkin;
}
class PvpProjectile;

namespace Pelican::VintorSoccer {

class PvpCollisionHandler;
class Pvp_Contact;

// The kicking part of either match kicker: the ball in hand, its look, the kick and the facing.
class Pvp_Baller : public engine::Component {
public:
    using Effect = std::function<void(engine::Vector3 at)>;

    engine::Ref<Pvp_Contact> contact;
    std::string ballPrefab;                          // the pooled ball's template
    engine::Ref<engine::SpriteRenderer> ballVisual;  // the ball held in hand
    engine::Ref<engine::SceneObject> startPos;
    std::vector<engine::Ref<engine::SceneObject>> arrFlipObject;
    int ammo = 1;
    Effect fxKickImpact;
    const D_Projectile* dataProjectile = &D_Projectile::Default();
    const Pelican::DataTextureSkin* dataTextureSkin = nullptr;
    ::Owner typeOwner = ::Owner::PLAYER;
    engine::Ref<PvpCollisionHandler> collisionHandler;
    engine::Ref<engine::Collider2D> bodyCollider;  // the kicker's own body, which its kicks pass through
    int ballIndex = 0;

    engine::Transform* StartPos() const;
    const D_Projectile& DataProjectile() const { return *dataProjectile; }
    Pvp_Contact* Contact() const { return contact.get(); }

    // The scene unloads: the ball pool goes with it.
    void OnDisable() override;

    void Init(::Owner owner, PvpCollisionHandler* registry);
    void RefreshBallVisual();
    void IncreaseAmmo(int n) { ammo += n; }
    void ToggleBallVisual(bool on);
    PvpProjectile* ShootByForce(engine::Vector3 direction, float forcePercentage);
    PvpProjectile* ShootByVelocity(engine::Vector3 direction, float velocity);
    void Flip(bool isFacingRight);

private:
    PvpProjectile* Launch(bool ownLook);
};

}  // namespace Pelican::VintorSoccer
