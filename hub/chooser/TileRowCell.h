#pragma once

#include "engine/scene/Object.h"
#include "engine/ui/RecyclingListCell.h"

namespace engine {
class Transform;
}

namespace Pelican {

class ItemChooseLevel;

// One row of the hub list: two tiles, filled for display slots 2r and 2r+1.
class TileRowCell : public engine::RecyclingListCell {
public:
    static constexpr float kRowHeight = 440.0f;

    engine::Ref<ItemChooseLevel> left;
    engine::Ref<ItemChooseLevel> right;

    static TileRowCell* Create(engine::Transform* parent);
    void Fill(int row);
    void RefreshCellView() override { Fill(dataIndex); }
};

}  // namespace Pelican
