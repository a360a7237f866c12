/*
 * Drives one enemy from its first step to its removal. Setup gives it a character, a goal and
 * health; Update then walks it to the goal, where the battle is lost. TakeDamage shrinks the bar,
 * starts the red flash and calls Die at zero health. Die marks the icon and starts FadeOut, which
 * asks the spawner for the next enemy before destroying this one, so the battle's progress hangs
 * on that fade finishing.
 */
#include "minigames/brainrot_voice/brainrot_host/battle/Enemy.h"

#include <algorithm>

#include "core/game/GameManager.h"
#include "core/game/Yielders.h"
#include "engine/core/Engine.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/sdk/PlatformServices.h"
#include "minigames/brainrot_voice/brainrot_host/battle/EnemySpawner.h"
#include "minigames/brainrot_voice/brainrot_host/battle/GameManagerBrainRot.h"

namespace TobiRK::Minigame::BrainRot::Battle {

void Enemy::Awake() {
    if (spriteRenderer) originalColor = spriteRenderer->color;
}

void Enemy::Setup(const BrainRotCharacterData::BrainRotCharacter& character, engine::SceneObject* targetPoint,
                  float healthByLevel) {
    target = targetPoint;
    maxHealth = currentHealth = healthByLevel;
    engine::SpriteLibrary& sprites = engine::SpriteLibrary::Of(engine());
    if (spriteRenderer) {
        spriteRenderer->sprite = sprites.Get(character.characterImage);
        originalColor = spriteRenderer->color;
    }
    // Tiers start at 1 and the pictures at 0, so tier 3 takes spriteHealth[2]. A tier with no
    // picture keeps the bar's present sprite.
    int tier = static_cast<int>(character.level);
    if (healthBar && tier >= 1 && tier <= static_cast<int>(spriteHealth.size()))
        healthBar->sprite = sprites.Get(spriteHealth[static_cast<size_t>(tier - 1)]);
}

void Enemy::Update() {
    if (isDying || !target) return;
    engine::Vector3 p = transform()->position();
    engine::Vector3 goal = target->transform()->position();
    engine::Vector3 d = goal - p;
    float dist = d.magnitude();
    float step = moveSpeed * engine().time().deltaTime;
    // Snapping to the goal when it is within one step prevents overshooting, and the dist check
    // avoids dividing by zero. At speed 2 and a 0.02 s frame the step is 0.04, so an enemy 0.03
    // away lands on the goal.
    if (dist > 0.0f) transform()->setPosition(dist <= step ? goal : p + d * (step / dist));
    if ((goal - transform()->position()).magnitude() < 0.2f) {
        // Stops further updates from getting past the first check, so LoseGame is called once from
        // here.
        isDying = true;
        if (GameManagerBrainRot* gm = GameManagerBrainRot::Instance.get()) gm->LoseGame();
    }
}

void Enemy::TakeDamage(float amount) {
    if (dead_) return;
    Pelican::GameManager* core = Pelican::GameManager::Instance();
    if (!core || core->isVibration) engine().System<engine::PlatformServices>().device().Vibrate(50);
    currentHealth -= amount;
    // Health may drop below zero, but the clamp keeps the bar from getting a negative width.
    float frac = std::clamp(currentHealth / maxHealth, 0.0f, 1.0f);
    if (healthBar) {
        engine::Transform* t = healthBar->transform();
        t->setLocalScale({frac * barWidth, t->localScale().y, 1});
        // Moving left by half the lost width holds the left edge in place, given a centred sprite
        // one unit wide. From 120 health a hit of 30 gives frac 0.75; with barWidth 2 the scale is
        // 1.5 and x is -0.25, so the edge stays at -1.
        t->setLocalPosition({-(1.0f - frac) * barWidth * 0.5f, t->localPosition().y, t->localPosition().z});
    }
    // An earlier flash still waiting would restore the colour in the middle of the new one.
    if (flashCoroutine_) StopCoroutine(flashCoroutine_);
    flashCoroutine_ = StartCoroutine(Flash());
    if (currentHealth <= 0.0f) Die();
}

engine::Routine Enemy::Flash() {
    if (spriteRenderer) spriteRenderer->color = engine::Color(1, 0, 0, 1);
    co_await Pelican::Yielders::Get(0.1f);
    // A dead enemy's colour belongs to FadeOut, and restoring it here would bring back full
    // opacity for a moment.
    if (spriteRenderer && !dead_) spriteRenderer->color = originalColor;
}

void Enemy::Die() {
    if (dead_) return;
    dead_ = true;
    isDying = true;
    // With the collider off, the fading body no longer takes part in physics hits.
    if (auto* collider = GetComponent<engine::Collider2D>()) collider->setEnabled(false);
    if (GameManagerBrainRot* gm = GameManagerBrainRot::Instance.get())
        if (gm->enemySpawner && gm->enemySpawner->enemyUITracker)
            gm->enemySpawner->enemyUITracker->MarkEnemyAsDead(enemyIndex);
    StartCoroutine(FadeOut());
}

engine::Routine Enemy::FadeOut() {
    engine::Color start = originalColor;
    float elapsed = 0.0f;
    while (elapsed < 0.75f) {
        float a = 1.0f - std::clamp(elapsed / 0.75f, 0.0f, 1.0f);
        // The body fades from originalColor rather than its current colour, which may still be the
        // red of the last hit. The bars keep their own colours and change only alpha, which is 0.5
        // after 0.375 s.
        for (engine::SpriteRenderer* r : {spriteRenderer.get(), bgBar.get(), healthBar.get()})
            if (r) r->color = r == spriteRenderer.get() ? start.WithAlpha(a) : r->color.WithAlpha(a);
        co_await engine::NextFrame();
        elapsed += engine().time().deltaTime;
    }
    // Runs after the fade, so the next enemy appears once this one is invisible; if the queue is
    // empty, this call wins the level.
    if (GameManagerBrainRot* gm = GameManagerBrainRot::Instance.get())
        if (gm->enemySpawner) gm->enemySpawner->SpawnNextEnemy(false);
    engine().Destroy(gameObject());
}

}  // namespace TobiRK::Minigame::BrainRot::Battle
