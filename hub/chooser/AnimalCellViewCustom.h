#pragma once

#include "engine/scene/Object.h"
#include "engine/ui/RecyclingListCell.h"

namespace Pelican {

class ItemScroller;

// A row of the level list: the left page shows level index 2r, the right one 2r + 1. A page past the
// list's last level is hidden.
class AnimalCellViewCustom : public engine::RecyclingListCell {
public:
    engine::Ref<ItemScroller> itemLevel1;
    engine::Ref<ItemScroller> itemLevel2;
    // How many pages the list holds (negative: every page is filled).
    int pageCount = -1;

    void SetData(int row);
    void RefreshCellView() override { SetData(dataIndex); }
};

}  // namespace Pelican
