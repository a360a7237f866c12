/*
 * Lays the rewarded levels out on a fixed set of nodes in ascending order. For each node used,
 * Refresh first passes the rewards and then the progress, because the node's progress step relies
 * on the level and the cleared fill set by the rewards step.
 */
#include "hub/level/ContentLevel.h"

#include "core/data/PlayerLevelDataManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/ScrollRect.h"
#include "hub/level/D_PlayerLevel.h"
#include "hub/level/ItemContentLevel.h"
#include "hub/level/PlayerLevelController.h"

namespace Quillo::Minigame::UserLevel {

int ContentLevel::GetTypeBorder(int index, int first, int last) {
    // First is tested before last, so a road with a single node gets 1.
    if (index == first) return 1;
    if (index == last) return 0;
    return 2;
}

void ContentLevel::Refresh() {
    std::vector<int> keys;
    if (dataPlayerLevel)
        for (const auto& [key, list] : dataPlayerLevel->dictRewardLevelBased)
            keys.push_back(key);  // map: sorted
    PlayerLevelController* controller = PlayerLevelController::Instance();
    // The controller's level is preferred; the stored level serves when there is no controller.
    int current = controller ? controller->Level() : PlayerLevelDataManager::GetLevel();
    int lastIndex = static_cast<int>(keys.size()) - 1;
    for (size_t i = 0; i < arrItems.size(); ++i) {
        ItemContentLevel* node = arrItems[i].get();
        if (!node) continue;
        // With no table or no rewarded levels lastIndex is -1, so every node is hidden here and
        // the table is not dereferenced below.
        if (static_cast<int>(i) > lastIndex) {
            node->gameObject()->SetActive(false);
            continue;
        }
        int level = keys[i];
        const auto& list = dataPlayerLevel->GetLevelRewards(level);
        node->gameObject()->SetActive(true);
        // A feature counts as received once its level is reached; the other kinds, and an empty
        // list, go by the stored claim.
        bool received = !list.empty() && list.front().typeLevelReward == TypeLevelReward::FEATURES
                            ? current >= level
                            : PlayerLevelDataManager::IsRewardReceived(level);
        int index = static_cast<int>(i);
        node->DisplayRewards(level, current < level, GetTypeBorder(index, 0, lastIndex), received, list);
        bool hasNext = index < lastIndex;
        int next = hasNext ? keys[i + 1] : level;
        // With keys 1, 3 and 6 and the player at 4, node 1 is passed, node 3 gets a gap of 3 and
        // holds the bubble, and node 6 is still ahead.
        node->CalculateCurrentLevel(hasNext && current >= next, current <= level, current,
                                    hasNext ? next - level : 0);
    }
    if (scrollbar) scrollbar->setVerticalNormalizedPosition(0.0f);
}

}  // namespace Quillo::Minigame::UserLevel
