/*
 * Takes a marked enemy off the pitch in two stages. The tap drops it from the level's booster list
 * at once, then a routine waits a frame and a quarter of a second, plays the effect, hides the
 * enemy and gives the kicker back control.
 */
#include "minigames/soccer/campaign/CampaignRemovableEnemy.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "minigames/soccer/campaign/Enemy.h"
#include "minigames/soccer/campaign/Player.h"
#include "minigames/soccer/campaign/SingleLobbyManager.h"

namespace Pelican::VintorSoccer {

void CampaignRemovableEnemy::OnClickRemove() {
    SingleLobbyManager* level = SingleLobbyManager::Instance();
    if (!level) return;
    Enemy* target = removeEnemy.get();
    // Empty refs are swept out in the same pass, so the list holds live enemies afterwards even
    // when this marker has no enemy set.
    std::erase_if(level->listEnemiesInLevel,
                  [target](const engine::Ref<Enemy>& e) { return !e || e.get() == target; });
    // The routine runs on the level manager, so it outlives the marker's own object.
    level->StartCoroutine(DelayResume(this, level, 0.25f));
}

engine::Routine CampaignRemovableEnemy::DelayResume(engine::Ref<CampaignRemovableEnemy> self,
                                                    engine::Ref<SingleLobbyManager> level, float delayTime) {
    co_await engine::NextFrame();
    co_await engine::WaitSeconds(delayTime);
    // Marker and enemy may both have gone during the wait, so they are checked here; control still
    // returns to the player below.
    if (self && self->removeEnemy) {
        Enemy* enemy = self->removeEnemy.get();
        if (self->fxDisappear) self->fxDisappear(enemy->transform()->position());
        enemy->gameObject()->SetActive(false);
    }
    co_await engine::NextFrame();
    if (level && level->player) level->player->SetIsControllable(true);
}

void CampaignRemovableEnemy::ToggleInractable(bool isInteractable) {
    isRemovable = isInteractable;
    gameObject()->SetActive(isInteractable);
}

}  // namespace Pelican::VintorSoccer
