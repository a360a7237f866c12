#pragma once

#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/MessageReceiver.h"
#include "engine/scene/Object.h"

struct D_ConfigAI;

namespace engine {
class Collider2D;
}
namespace Pelican::VintorSoccer {
class CampaignRemovableEnemy;
class MobAnimator;
}  // namespace Pelican::VintorSoccer

// A defender of a campaign level: a hard hit or a damage message kills it; a tap on it or the red card
// takes it away through its removal markers.
class Enemy : public engine::Component, public engine::MessageReceiver {
public:
    std::shared_ptr<const D_ConfigAI> dataAI;  // its Health is the enemy's
    float health = 100.0f;
    float currentHealth = 100.0f;
    float collisionThreshholDamage = 3.0f;
    float collisionDamage = 0.0f;
    engine::Ref<Pelican::VintorSoccer::MobAnimator> mobAnim;
    std::vector<engine::Ref<Pelican::VintorSoccer::CampaignRemovableEnemy>> arrRemovable;
    bool isDead = false;
    bool isShot = false;
    engine::Ref<engine::Collider2D> naturalCollider;
    engine::Vector3 launchVelocity;

    void Awake() override;
    void Start() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    void OnMouseDown() override;

    void ToggleRemovable(bool isOn);
    void Damage(float dmg);
    void SetLaunchVelocity(engine::Vector3 v) { launchVelocity = v; }
    void Die();
    bool GetIsDead() const { return isDead; }
};
