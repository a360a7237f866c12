#include "core/ui/UIChooseLevel.h"

#include "core/data/DataLevel.h"
#include "core/data/PlayerDataManager.h"
#include "core/game/GameManager.h"

void UIChooseLevel::ResetListLevelChoose() {
    auto* gm = Pelican::GameManager::Instance();
    auto* store = Pelican::PlayerDataManager::Instance();
    if (!gm || !store || !store->dataLevel) return;
    std::vector<LEVEL_NAME> order;
    for (LEVEL_NAME l : store->dataLevel->ListLevelChoose)
        if (store->GetIsHeartLevel(static_cast<int>(l))) order.push_back(l);
    for (LEVEL_NAME l : store->dataLevel->ListLevelChoose)
        if (!store->GetIsHeartLevel(static_cast<int>(l))) order.push_back(l);
    gm->ListLevelChoose = order;
}
