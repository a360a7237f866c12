#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace engine {

class RectTransform;

// One row (or column) view of a RecyclingListView. The list reuses cells as they scroll out of view, so a
// cell shows whatever dataIndex it was last filled for.
class RecyclingListCell : public Component {
public:
    std::string cellIdentifier;
    int dataIndex = -1;  // -1 while pooled
    int cellIndex = -1;

    RectTransform* rectTransform() const;
    // Called by RefreshActiveCellViews for a cell in view.
    virtual void RefreshCellView() {}
};

}  // namespace engine
