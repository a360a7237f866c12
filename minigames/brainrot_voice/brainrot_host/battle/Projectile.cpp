/*
 * Moves a shot straight up and lets it damage one living enemy, after which it destroys itself.
 */
#include "minigames/brainrot_voice/brainrot_host/battle/Projectile.h"

#include "engine/core/Engine.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "minigames/brainrot_voice/brainrot_host/battle/Enemy.h"

namespace TobiRK::Minigame::BrainRot::Battle {

void Projectile::Update() {
    engine::Vector3 p = transform()->position();
    p.y += speed * engine().time().deltaTime;
    transform()->setPosition(p);
    // A shot that has hit nothing is removed above y = 20, or missed shots would pile up.
    if (p.y > 20.0f) engine().Destroy(gameObject());
}

void Projectile::OnTriggerEnter2D(engine::Collider2D* other) {
    // Destruction may not take effect at once, so spent_ stops a second contact from dealing
    // damage again. Dead enemies do not use up the shot.
    if (spent_ || !other || !other->gameObject()) return;
    Enemy* enemy = other->gameObject()->GetComponent<Enemy>();
    if (!enemy || enemy->IsDead()) return;
    spent_ = true;
    enemy->TakeDamage(damage);
    engine().Destroy(gameObject());
}

}  // namespace TobiRK::Minigame::BrainRot::Battle
