#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/MessageReceiver.h"
#include "engine/scene/Object.h"
#include "minigames/soccer/campaign/D_Projectile.h"
#include "minigames/soccer/campaign/PlayerState.h"

namespace engine {
class Collider2D;
class SceneObject;
class Transform;
}  // namespace engine
namespace Pelican::VintorSoccer {
class AimingDisplayer;
class Baller;
class BallerAnimation;
class PlayerFlag;
}  // namespace Pelican::VintorSoccer

// The campaign kicker: press anywhere on the field, pull back and release to kick a ball the opposite way,
// with a power that grows with the drag up to a quarter of the screen height. While dragging, a dotted
// arc previews the flight, the aiming display follows the finger and the camera shakes from 90 % power.
// Level hazards damage it through the "Damage" message; a dead kicker loses the level.
class Player : public engine::Component, public engine::MessageReceiver {
public:
    const PlayerStats* playerStats = &PlayerStats::Default();
    const D_Projectile* projectileData = &D_Projectile::Default();
    engine::Ref<Pelican::VintorSoccer::Baller> baller;
    engine::Ref<Pelican::VintorSoccer::BallerAnimation> ballerAnimation;
    engine::Ref<Pelican::VintorSoccer::AimingDisplayer> aimingDisplayer;
    engine::Ref<Pelican::VintorSoccer::PlayerFlag> playerFlag;
    std::string sprite;  // the pooled dot's template
    engine::Ref<engine::SceneObject> lineRenderer;
    std::vector<engine::Ref<engine::SceneObject>> listSprite;
    int lineSegmentCount = 4;
    float trajectoryStep = 0.0f;
    PlayerState currentState = PlayerState::IDLE;
    bool isTouch = false;
    engine::Vector3 mousePosDown;
    engine::Vector3 mousePosDrag;
    float forcePercentageCap = 480.0f;
    float forcePercentage = 0.0f;
    engine::Vector3 direction;
    bool shotEnabled = false;
    int level = 1;
    bool isFacingRight = true;
    bool isControllable = true;
    float playerHealth = 100.0f;
    float currentHealth = 100.0f;
    bool isShot = false;
    bool isDead = false;
    engine::Ref<engine::Collider2D> naturalCollider;
    std::string bloodPrefab;  // the pooled blood effect's template

    Pelican::VintorSoccer::PlayerFlag* PlayerFlag() const { return playerFlag.get(); }
    bool IsControllable() const { return isControllable; }
    Pelican::VintorSoccer::AimingDisplayer* AimingDisplayer() const { return aimingDisplayer.get(); }
    Pelican::VintorSoccer::Baller* Baller() const { return baller.get(); }
    int ammo() const;
    void setAmmo(int value);
    engine::Transform* shootPoint() const;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void SetCurrentState(PlayerState s) { currentState = s; }
    PlayerState GetCurrentState() const { return currentState; }
    void SetIsControllable(bool value) { isControllable = value; }
    bool GetIsTouch() const { return isTouch; }
    // Clearing the touch drops a drag in progress: no shot, and its preview and camera shake end with it.
    void SetIsTouch(bool value);
    bool GetIsDead() const { return isDead; }
    void SetIsDead(bool value) { isDead = value; }
    float GetForcePercentage() const { return forcePercentage; }
    int GetLineSegmentCount() const { return lineSegmentCount; }
    void SetLineSegmentCount(int n) { lineSegmentCount = n; }
    void ResetPlayer() { isFacingRight = true; }
    void Flip();
    void CheckFlip();
    void UpdateTrajectory(engine::Vector3 force, engine::Vector3 startingPoint);
    void DisableTrajectory();
    engine::Vector3 GetWorldPositionOnPlane(engine::Vector3 screenPosition, float z) const;
    void Damage(float damage);

    // The unsigned angle in degrees between the shot direction and the way the kicker faces.
    float ShotAngle() const;

private:
    bool TakesInput() const;
    void TouchDown(engine::Vector3 pointer);
    void Hold(engine::Vector3 pointer);
    void Release();
    void EndDragEffects();
    void Die();
};
