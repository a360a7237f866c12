/*
 * Keeps a defender's health and decides when it dies. Collisions and "Damage" messages both end in
 * Damage, which calls Die once health runs out; Die switches the look and reports to the level
 * manager. Taps take another path, through the removal markers, and leave health alone.
 */
#include "minigames/soccer/campaign/Enemy.h"

#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Collision2D.h"
#include "engine/scene/SceneObject.h"
#include "minigames/soccer/campaign/CampaignRemovableEnemy.h"
#include "minigames/soccer/campaign/LevelManagerNew.h"
#include "minigames/soccer/campaign/MobAnimator.h"
#include "minigames/soccer/pvp/D_ConfigAI.h"

void Enemy::Awake() {
    RegisterMessage("Damage", [this](const engine::MessageValue& v) { Damage(AsFloat(v)); });
    RegisterMessage("SetLaunchVelocity", [this](const engine::MessageValue& v) {
        engine::Vector2 d = AsVector2(v);
        // A message may carry a Vector3 instead; its x and y then win and z is dropped.
        if (const auto* v3 = std::get_if<engine::Vector3>(&v)) d = {v3->x, v3->y};
        SetLaunchVelocity({d.x, d.y, 0.0f});
    });
}

void Enemy::Start() {
    naturalCollider = GetComponent<engine::Collider2D>();
    health = currentHealth = dataAI ? dataAI->Health : D_ConfigAI{}.Health;
    isDead = false;
}

void Enemy::OnCollisionEnter2D(const engine::Collision2D& collision) {
    collisionDamage = collision.relativeVelocity.magnitude();
    // The impact speed only decides whether the hit counts; the damage is a flat 100, so 100
    // health drops to 0.
    if (collisionDamage >= collisionThreshholDamage) Damage(100.0f);
}

void Enemy::OnMouseDown() {
    for (const auto& marker : arrRemovable) {
        // The first active marker takes the tap, and the rest are left alone.
        if (marker && marker->gameObject()->activeSelf()) {
            marker->OnClickRemove();
            return;
        }
    }
}

void Enemy::ToggleRemovable(bool) {
    if (!arrRemovable.empty() && arrRemovable.front()) arrRemovable.front()->OnClickRemove();
}

void Enemy::Damage(float dmg) {
    isShot = true;
    currentHealth -= dmg;
    // The small margin lets rounding leftovers count as dead.
    if (currentHealth <= 0.01f) Die();
}

void Enemy::Die() {
    isDead = true;
    if (mobAnim) mobAnim->ToggleDieObject(true);
    if (Pelican::VintorSoccer::LevelManagerNew* level = Pelican::VintorSoccer::LevelManagerNew::Instance())
        level->RemoveEnemy(this);
}
