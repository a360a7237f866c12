/*
 * Picks the enemies of a battle and sends them out one at a time. Start reads the saved battle
 * level, fills the queue and spawns the first enemy; each later call to SpawnNextEnemy comes from
 * a dead enemy's fade. The battle is won when that call finds the queue empty.
 */
#include "minigames/brainrot_voice/brainrot_host/battle/EnemySpawner.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/storage/PreferenceStore.h"
#include "minigames/brainrot_voice/brainrot_host/battle/GameManagerBrainRot.h"

namespace TobiRK::Minigame::BrainRot::Battle {

void EnemySpawner::Start() {
    LoadEnemiesForLevel(engine().prefs().GetCount(GameManagerBrainRot::kLevelKey, 0));
    SpawnNextEnemy(true);
}

// Characters are grouped by tier and one is drawn from each of the first tiers, so enemies come in
// rising tier order. Level 3 gives three enemies, of tiers 1, 2 and 3.
void EnemySpawner::LoadEnemiesForLevel(int level) {
    spawnedCharacters.clear();
    enemiesQueue.clear();
    std::vector<BrainRotCharacterData::BrainRotCharacter> pools[4];
    for (const auto& c : database.characters) {
        int tier = static_cast<int>(c.level);
        if (tier >= 1 && tier <= 4) pools[tier - 1].push_back(c);
    }
    int count = EnemyCount(level);
    for (int i = 0; i < count; ++i) {
        // EnemyCount never exceeds 4, which keeps this index within the four pools.
        auto& pool = pools[i];
        if (pool.empty()) {
            engine::Log::Warning("No characters found for pool at index " + std::to_string(i) + "!");
            // An empty tier makes the battle one enemy shorter.
            continue;
        }
        const auto& pick =
            pool[static_cast<size_t>(engine().random().Range(0, static_cast<int>(pool.size())))];
        enemiesQueue.push_back(pick);
        // The queue empties as enemies spawn, while this list keeps the same order for the icons.
        spawnedCharacters.push_back(pick);
    }
    if (enemyUITracker) enemyUITracker->CreateIcons(spawnedCharacters);
    enemyIndex = 0;
}

void EnemySpawner::SpawnNextEnemy(bool isFisrtEnemy) {
    if (enemiesQueue.empty()) {
        if (GameManagerBrainRot* gm = GameManagerBrainRot::Instance.get()) gm->WinLevel();
        return;
    }
    // Copied out first, because pop_front destroys the element that front refers to.
    enemyData = enemiesQueue.front();
    enemiesQueue.pop_front();
    if (!enemyPrefab) return;
    engine::Vector3 at = spawnPoint ? spawnPoint->transform()->position() : transform()->position();
    Enemy* enemy = enemyPrefab(gameObject(), at);
    if (!enemy) return;
    enemyNow = enemy;
    enemy->Setup(enemyData, targetPoint.get(), HealthOfTier(static_cast<int>(enemyData.level)));
    // The first enemy starts with isDying set, so Update leaves it standing and its song isn't
    // played here; later ones walk at once.
    enemy->isDying = isFisrtEnemy;
    enemy->enemyIndex = enemyIndex;
    if (!isFisrtEnemy)
        if (GameManagerBrainRot* gm = GameManagerBrainRot::Instance.get()) gm->PlaySong(enemyData.songChar);
    // Counts up with each enemy made, in step with the icon order.
    ++enemyIndex;
}

}  // namespace TobiRK::Minigame::BrainRot::Battle
