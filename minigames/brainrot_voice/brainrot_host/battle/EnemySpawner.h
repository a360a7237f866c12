/*
 * Declares the spawner, which holds the chosen characters, the enemy now in play and the rules for
 * battle size and health.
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
#include "minigames/brainrot_voice/brainrot_host/battle/Enemy.h"
#include "minigames/brainrot_voice/brainrot_host/battle/EnemyUITracker.h"

namespace TobiRK::Minigame::BrainRot::Battle {

// The enemy queue of a battle: one enemy per tier, as many as the battle counter gives.
class EnemySpawner : public engine::Component {
public:
    // The latest enemy spawned.
    engine::Ref<Enemy> enemyNow;
    BrainRotCharacterData database;
    // Builds an enemy under the given parent at the given position; a null result ends that spawn.
    std::function<Enemy*(engine::SceneObject* parent, engine::Vector3 at)> enemyPrefab;
    // Without it, enemies appear at the spawner's own position.
    engine::Ref<engine::SceneObject> spawnPoint;
    engine::Ref<engine::SceneObject> targetPoint;
    engine::Ref<EnemyUITracker> enemyUITracker;
    // The index the next enemy will get.
    int enemyIndex = 0;
    std::deque<BrainRotCharacterData::BrainRotCharacter> enemiesQueue;
    std::vector<BrainRotCharacterData::BrainRotCharacter> spawnedCharacters;
    BrainRotCharacterData::BrainRotCharacter enemyData;

    // Levels 0 and 1 give 2 enemies, 2 to 4 give 3, and 5 upwards give 4. LoadEnemiesForLevel has
    // four tier pools, so a larger result would need more of them.
    static int EnemyCount(int level) { return level < 2 ? 2 : level < 5 ? 3 : 4; }
    // Tier 1 has 120 health and each further tier adds 30, so tier 4 has 210.
    static float HealthOfTier(int tier) { return 120.0f + 30.0f * static_cast<float>(tier - 1); }

    void LoadEnemiesForLevel(int level);
    void SpawnNextEnemy(bool isFisrtEnemy);

    void Start() override;
};

}  // namespace TobiRK::Minigame::BrainRot::Battle
