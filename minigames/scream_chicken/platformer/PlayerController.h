#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics2d/Collision2D.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Collider2D;
}

namespace Quillo::Minigame::HoriEndless {

class CollideEvent;
class PlatformLevelManager;
class PlayerBuffer;
class PlayerMovement;
class PlayerSkinChanger;
class ScreamChickenPlatform;

// The map's platforms by collider: the chicken remembers the last one it touched as its revive point.
class CollisionManager : public engine::Component {
public:
    std::vector<engine::Ref<ScreamChickenPlatform>> arrPlatforms;
    std::map<engine::Collider2D*, engine::Ref<ScreamChickenPlatform>> dictPlatforms;

    void Initialize();
    void AddPlatform(engine::Collider2D* collider, ScreamChickenPlatform* platform);
    void RemovePlatform(engine::Collider2D* collider) { dictPlatforms.erase(collider); }
    ScreamChickenPlatform* TryGetPlatform(engine::Collider2D* collider) const;
    void LoadTheme();
};

// The chicken: collisions and landings, deadly hits (a bubble absorbs one), water, death and revive, and
// the buff hooks that hide a booster's button while its buff is on.
class PlayerController : public engine::Component {
public:
    engine::Ref<PlayerBuffer> playerBuffer;
    engine::Ref<PlayerMovement> movement;
    engine::Ref<PlayerSkinChanger> skinChanger;
    engine::Ref<CollideEvent> collideEvent;
    std::string fxCollideStar;
    bool isVulnerable = false;
    bool IsDead = false;
    engine::Ref<PlatformLevelManager> levelManager;
    engine::Ref<CollisionManager> collisionManager;
    engine::Ref<ScreamChickenPlatform> currentPlatform;
    // Where the chicken was placed at the level's start: the revive point until a platform is touched.
    engine::Vector3 spawnPosition;

    bool IsVulnerable() const { return isVulnerable; }
    PlayerMovement* Movement() const { return movement.get(); }
    PlayerSkinChanger* SkinChanger() const { return skinChanger.get(); }
    PlayerBuffer* GetPlayerBuffer() const { return playerBuffer.get(); }

    void Start() override;
    void OnDestroy() override;

    void Initialize(PlatformLevelManager* manager);
    void Revive();
    void OnCollideDeadlyTrap();
    void OnContactWater();
    void ToggleInvulnerable(bool isOn) { isVulnerable = isOn; }
    void ToggleDead(bool isDead);
    bool CheckInvulnerable();

private:
    void EnterCollide(const engine::Collision2D& collision);
    void HookBuffs();
};

}  // namespace Quillo::Minigame::HoriEndless
