#pragma once

#include "engine/ui/RecyclingListView.h"

namespace Pelican {

// The rows of the hub list: two tiles a row over the hub order (plus the advertisement spots).
class HubTileRows : public engine::IRecyclingListDataSource {
public:
    static HubTileRows& Shared();
    // Gives the list view its rows when it has none yet.
    static void Install(engine::RecyclingListView& list);

    int GetNumberOfCells(engine::RecyclingListView& list) override;
    float GetCellViewSize(engine::RecyclingListView& list, int dataIndex) override;
    void FillCellView(engine::RecyclingListView& list, engine::RecyclingListCell& cell,
                      int dataIndex) override;
};

}  // namespace Pelican
