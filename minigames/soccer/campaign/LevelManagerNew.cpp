/*
 * Runs a soccer level's life from set-up to its single result. Start prepares the level and then
 * registers it with the hub, EndGame records the outcome and passes it to the hub with a delay,
 * and RemoveEnemy keeps the enemy and body lists in step.
 */
#include "minigames/soccer/campaign/LevelManagerNew.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/scene/SceneObject.h"
#include "minigames/soccer/campaign/Enemy.h"
#include "minigames/soccer/hub/SimpleLevelMenuManager.h"

namespace Pelican::VintorSoccer {

void LevelManagerNew::Awake() {
    instance_ = this;
}

void LevelManagerNew::Start() {
    SetUpLevelEnvironment();
    if (SimpleLevelMenuManager* hub = SimpleLevelMenuManager::Instance()) hub->RegisterLevelManager(this);
}

// Clears the shared pointer only while it still names this manager, so a later manager that
// already took it in Awake keeps it.
void LevelManagerNew::OnDestroy() {
    if (instance_.get() == this) instance_.reset();
}

void LevelManagerNew::EndGame(LevelResult levelResult, float delayTime) {
    if (Result != LevelResult::NotDecided) {
        engine::Log::Error(std::string("Level has already ended with result ")
                               .append(ToString(Result))
                               .append(" but another request for result ")
                               .append(ToString(levelResult))
                               .append(" is still being sent!"));
        return;
    }
    // Stored before the hub lookup, so the level counts as ended even when there is no hub.
    Result = levelResult;
    SimpleLevelMenuManager* hub = SimpleLevelMenuManager::Instance();
    if (!hub) {
        engine::Log::Error("[LevelManagerNew] SimpleLevelMenuManager.Instance is null.");
        return;
    }
    hub->DelayedEndgame(levelResult, delayTime);
}

void LevelManagerNew::RemoveEnemy(Enemy* enemy) {
    std::erase_if(enemies, [enemy](const engine::Ref<Enemy>& e) { return !e || e.get() == enemy; });
    // A null enemy gives a null body, and both passes then drop just the dead references.
    engine::Rigidbody2D* body = enemy ? enemy->GetComponent<engine::Rigidbody2D>() : nullptr;
    std::erase_if(listRB,
                  [body](const engine::Ref<engine::Rigidbody2D>& r) { return !r || r.get() == body; });
}

}  // namespace Pelican::VintorSoccer
