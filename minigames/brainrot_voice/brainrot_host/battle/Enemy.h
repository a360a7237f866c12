/*
 * Declares the enemy that the spawner creates, configures and replaces. Two flags steer it:
 * isDying stops the walk, while dead_ also shuts out further damage. They differ because an enemy
 * can stand still and yet be alive.
 */
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "minigames/brainrot_voice/brainrot_host/BrainRotData.h"

namespace engine {
class Collider2D;
class Image;
class SceneObject;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace TobiRK::Minigame::BrainRot::Battle {

// One enemy brainrot: walks to the player, flashes red and loses health per hit, fades out when dead.
class Enemy : public engine::Component {
public:
    // World units per second, as Update multiplies it by the frame time.
    float moveSpeed = 2.0f;
    engine::Ref<engine::SpriteRenderer> healthBar;
    engine::Ref<engine::SpriteRenderer> bgBar;
    std::vector<std::string> spriteHealth;  // bar pictures by tier
    float maxHealth = 120.0f;
    float currentHealth = 120.0f;
    engine::Ref<engine::SceneObject> target;
    // Place in the spawn order, starting at 0; Die passes it to the icon tracker.
    int enemyIndex = 0;
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    // Public because the spawner sets it to hold the first enemy still; TakeDamage doesn't check
    // it.
    bool isDying = false;
    engine::Color originalColor = engine::Color::white();
    // The bar's x scale at full health.
    float barWidth = 2.0f;

    void Setup(const BrainRotCharacterData::BrainRotCharacter& character, engine::SceneObject* targetPoint,
               float healthByLevel);
    void TakeDamage(float amount);
    void Die();
    bool IsDead() const { return dead_; }

    void Awake() override;
    void Update() override;

private:
    engine::Routine Flash();
    engine::Routine FadeOut();
    // The latest flash, kept so that a new hit can stop it.
    engine::RoutineHandle flashCoroutine_;
    bool dead_ = false;
};

}  // namespace TobiRK::Minigame::BrainRot::Battle
