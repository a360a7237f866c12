#pragma once

#include "engine/scene/Object.h"
#include "engine/ui/RecyclingListCell.h"

namespace Pelican {
class ItemChooseLevel;
}

// A row of the hub's two-column tile list: tiles for list positions 2r and 2r + 1. With an odd number of
// minigames the last row holds one tile.
class AnimalCellView : public engine::RecyclingListCell {
public:
    engine::Ref<Pelican::ItemChooseLevel> itemLevel1;
    engine::Ref<Pelican::ItemChooseLevel> itemLevel2;

    struct Layout {
        int first = 0;
        int second = -1;  // -1: the second tile is hidden
    };
    // The list positions of row r for n minigames, with or without no-ads.
    static Layout RowLayout(int row, int n, bool noAds);

    void SetData(int row);
    // Fills the row for its data index.
    void RefreshCellView() override { SetData(dataIndex); }
};
