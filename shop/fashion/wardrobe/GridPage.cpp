/*
 * Works out how many buttons a page holds from its height and its grid's cell size, spacing and
 * padding.
 */
#include "shop/fashion/wardrobe/GridPage.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace Pelican::Shop {

int GridPage::RowCounts() const {
    auto* rect = GetComponent<engine::RectTransform>();
    if (!gridLayoutGroup || !rect) return 0;
    // The top padding is taken off twice, standing for the bottom as well.
    float room = rect->rect().height - 2 * gridLayoutGroup->padding.top;
    float cell = gridLayoutGroup->cellSize.y, gap = gridLayoutGroup->spacing.y;
    // Tries one more row while it fits: n rows need n cells and n - 1 gaps. With room 300, cell 90
    // and gap 15, two rows need 195 and three need 300; the test is strict, so the answer is 2.
    // Cell plus gap must be above zero for the loop to end.
    int rows = 0;
    while ((rows + 1) * cell + rows * gap < room) ++rows;
    return rows;
}

int GridPage::ItemCounts() const {
    return gridLayoutGroup ? RowCounts() * gridLayoutGroup->constraintCount : 0;
}

void GridPage::Setup() {
    // Until the grid is set, both counts are 0.
    gridLayoutGroup = GetComponent<engine::GridLayoutGroup>();
    engine::Log::Info(std::to_string(RowCounts()) + ":" + std::to_string(ItemCounts()));
}

engine::SceneObject* GridPage::GridObject() const {
    return gridLayoutGroup ? gridLayoutGroup->gameObject() : gameObject();
}

}  // namespace Pelican::Shop
