/*
 * Feeds the recycling list. Start wires this object in as the data source and reloads, after which
 * the list asks it for the row count, the row height and the filling of cells.
 */
#include "core/utilities/menu/ScrollerController.h"

#include "core/data/PlayerDataManager.h"
#include "core/game/GameManager.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RecyclingListCell.h"

namespace {
bool PlayerHasNoAds() {
    // The game manager's answer wins when there is one; with neither object present, the player
    // counts as having no pass.
    if (Pelican::GameManager* gm = Pelican::GameManager::Instance()) return gm->IsNoAds();
    Pelican::PlayerDataManager* store = Pelican::PlayerDataManager::Instance();
    return store && store->IsNoAds();
}
}  // namespace

void ScrollerController::Start() {
    engine::Log::Info("Startttt");
    if (!myScroller) myScroller = GetComponent<engine::RecyclingListView>();
    if (!myScroller) return;
    if (animalCellViewPrefab) myScroller->SetCellFactory(animalCellViewPrefab);
    myScroller->SetDataSource(this);
    myScroller->ReloadData();
}

int ScrollerController::GetNumberOfCells(engine::RecyclingListView&) {
    // A countSize of 10 gives 11 rows, or 10 with the pass.
    return countSize + (PlayerHasNoAds() ? 0 : 1);
}

float ScrollerController::GetCellViewSize(engine::RecyclingListView&, int) {
    return heightSize;
}

void ScrollerController::FillCellView(engine::RecyclingListView&, engine::RecyclingListCell& cell, int) {
    // The list has set the cell's data index; the row fills itself from it.
    cell.RefreshCellView();
}
