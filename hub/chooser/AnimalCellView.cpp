#include "hub/chooser/AnimalCellView.h"

#include "core/data/DataLevel.h"
#include "core/data/PlayerDataManager.h"
#include "core/game/GameManager.h"
#include "engine/scene/SceneObject.h"
#include "hub/chooser/ItemChooseLevel.h"

AnimalCellView::Layout AnimalCellView::RowLayout(int row, int n, bool noAds) {
    Layout layout;
    layout.first = 2 * row;
    if (n % 2 == 1 && ((2 * row == n + 1 && !noAds) || (2 * row + 1 == n && noAds))) return layout;
    layout.second = 2 * row + 1;
    return layout;
}

void AnimalCellView::SetData(int row) {
    Pelican::PlayerDataManager* store = Pelican::PlayerDataManager::Instance();
    int n = store && store->dataLevel ? static_cast<int>(store->dataLevel->ListLevelChoose.size()) : 0;
    Pelican::GameManager* gm = Pelican::GameManager::Instance();
    bool noAds = gm ? gm->IsNoAds() : (store && store->IsNoAds());
    Layout layout = RowLayout(row, n, noAds);
    if (itemLevel1) itemLevel1->Init(layout.first, noAds);
    if (!itemLevel2) return;
    itemLevel2->gameObject()->SetActive(layout.second >= 0);
    if (layout.second >= 0) itemLevel2->Init(layout.second, noAds);
}
