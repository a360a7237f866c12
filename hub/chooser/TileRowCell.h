#pragma once

#include "hub/chooser/AnimalCellView.h"

namespace engine {
class Transform;
}

namespace Pelican {

// One row of the hub list, built in code: two tiles side by side, filled by the row rule of the list's row
// view (list positions 2r and 2r + 1, a single tile on the last row of an odd list).
class TileRowCell : public ::AnimalCellView {
public:
    static constexpr float kRowHeight = 440.0f;

    static TileRowCell* Create(engine::Transform* parent);
    void RefreshCellView() override { SetData(dataIndex); }
};

}  // namespace Pelican
