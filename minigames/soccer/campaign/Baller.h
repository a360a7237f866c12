#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "minigames/soccer/campaign/D_Projectile.h"

namespace engine {
class SceneObject;
class SpriteRenderer;
class Transform;
}  // namespace engine
namespace Pelican {
struct DataTextureSkin;
}
class Projectile;

namespace Pelican::VintorSoccer {

class Baller_SkinChanger;
class CollisionManager;
class PlayerFlag;
class Shaker;

// The footballer: its look, the ready ball at its feet, the ball supply and the kick that launches a ball.
class Baller : public engine::Component {
public:
    engine::Ref<Baller_SkinChanger> skinChanger;
    engine::Ref<Shaker> shaker;
    std::string ballPrefab;  // the pooled ball's template
    engine::Ref<engine::SpriteRenderer> defaultBall;
    engine::Ref<engine::SceneObject> startPos;
    std::vector<engine::Ref<engine::SceneObject>> arrFlipObject;
    int ammo = 3;
    std::function<void(engine::Vector3 at)> fxKickImpact;
    const D_Projectile* dataProjectile = &D_Projectile::Default();
    const Pelican::DataTextureSkin* dataTextureSkin = nullptr;
    engine::Ref<CollisionManager> collisionManager;
    engine::Ref<PlayerFlag> playerFlag;

    Shaker* Shaker_() const { return shaker.get(); }
    engine::Transform* StartPos() const;
    Baller_SkinChanger* SkinChanger() const { return skinChanger.get(); }
    int Ammo() const { return ammo; }
    void SetAmmo(int value) { ammo = value; }

    void Init();
    void ToggleReadyBall(bool on);
    void ToggleBlur(bool isBlur, bool isActive);
    void RefreshVisual();
    void RefreshVisualTryOut(int tryOutSkinId);
    // Spends a ball and launches it along direction with forcePercentage (0 to 1) of the band force.
    Projectile* Shoot(engine::Vector3 direction, float forcePercentage);
    void Flip(bool isFacingRight);

private:
    const Pelican::DataTextureSkin& Skins() const;
    void RefreshFlag();
};

}  // namespace Pelican::VintorSoccer
