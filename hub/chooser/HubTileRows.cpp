#include "hub/chooser/HubTileRows.h"

#include "core/game/GameManager.h"
#include "hub/chooser/TileRowCell.h"

namespace Pelican {

HubTileRows& HubTileRows::Shared() {
    static HubTileRows rows;
    return rows;
}

void HubTileRows::Install(engine::RecyclingListView& list) {
    if (list.dataSource()) return;
    list.SetCellFactory(
        [](engine::Transform* parent) -> engine::RecyclingListCell* { return TileRowCell::Create(parent); });
    list.SetDataSource(&Shared());
}

int HubTileRows::GetNumberOfCells(engine::RecyclingListView&) {
    auto* gm = GameManager::Instance();
    if (!gm) return 0;
    int slots = static_cast<int>(gm->ListLevelChoose.size()) + (gm->IsNoAds() ? 0 : 2);
    return (slots + 1) / 2;
}

float HubTileRows::GetCellViewSize(engine::RecyclingListView&, int) {
    return TileRowCell::kRowHeight;
}

void HubTileRows::FillCellView(engine::RecyclingListView&, engine::RecyclingListCell& cell, int dataIndex) {
    if (auto* row = dynamic_cast<TileRowCell*>(&cell)) row->Fill(dataIndex);
}

}  // namespace Pelican
