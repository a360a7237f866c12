/*
 * Fills a grid with clothes buttons from a pool, sizes the frame to fit and orders the buttons by
 * ownership. SetItems hides the pool, shows or creates one button per record, then calls UpdateUI,
 * which counts the visible buttons for RefreshHeight. A button's active flag is what marks it as
 * part of the current list, and the other methods rely on it.
 */
#include "shop/fashion/wardrobe/Page.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "shop/fashion/PlayerDataManagerFashion.h"
#include "shop/fashion/wardrobe/Item.h"
#include "shop/fashion/wardrobe/OwnedFirstOrder.h"
#include "shop/fashion/wardrobe/WardrobeHelpers.h"

namespace Pelican::Shop {

void Page::SetItems(const std::vector<DataShops::DataItem>& records) {
    // Hiding everything first leaves surplus buttons hidden: after 8 records, a list of 5 shows
    // buttons 0 to 4 and keeps 5 to 7 for later.
    for (Item* item : items) item->gameObject()->SetActive(false);
    for (size_t i = 0; i < records.size(); ++i) {
        Item* item = GetItem(static_cast<int>(i));
        if (!item) break;
        item->gameObject()->setName(std::string("Item ").append(std::to_string(i)));
        item->SetData(records[i]);
    }
    UpdateUI();
}

// A new button is appended, so it lands at the requested index only when indexes are asked for in
// rising order, as SetItems does. Returns null when a button is needed but cannot be made.
Item* Page::GetItem(int index) {
    if (index < static_cast<int>(items.size())) {
        items[index]->gameObject()->SetActive(true);
        return items[index];
    }
    if (!itemPrefab) return nullptr;
    Item* item = itemPrefab(gameObject());
    if (item) items.push_back(item);
    return item;
}

void Page::SetType(TypeSkinFashion slot) {
    typeSkin = slot;
    // Hidden buttons get the slot too, since GetItem may show them again.
    for (Item* item : items) item->SetType(slot);
}

void Page::UpdateUI() {
    int count = 0;
    for (Item* item : items) {
        if (!item->gameObject()->activeSelf()) continue;
        item->UpdateUI();
        ++count;
    }
    RefreshHeight(count);
}

void Page::RefreshHeight(int itemCount) {
    if (!grid || !target) return;
    using Constraint = engine::GridLayoutGroup::Constraint;
    int rows = 1;
    if (grid->constraint == Constraint::FixedRowCount) {
        rows = std::max(1, grid->constraintCount);
    } else {
        int columns = 1;
        if (grid->constraint == Constraint::FixedColumnCount) {
            columns = std::max(1, grid->constraintCount);
        } else {
            float width = target->rect().width;
            // N columns need N cells and N-1 gaps, so one gap is added to the width before
            // dividing: width 500, cell 160 and gap 10 give 510 / 170 = 3.
            columns = std::max(1, static_cast<int>(std::floor((width + grid->spacing.x) /
                                                              (grid->cellSize.x + grid->spacing.x))));
        }
        // Rounds up: 7 items in 3 columns give (7 + 2) / 3 = 3 rows. An empty page still keeps the
        // height of one row.
        rows = std::max(1, (itemCount + columns - 1) / columns);
    }
    float height = rows * grid->cellSize.y + (rows - 1) * grid->spacing.y;
    if (includePadding) height += grid->padding.top + grid->padding.bottom;
    float current = target->rect().height;
    // With onlyGrow, a frame already taller than needed keeps its height.
    float next = onlyGrow && current > height + extraTopBottom ? current : height + extraTopBottom;
    target->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, next);
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(target);
}

void Page::SortSibling() {
    std::vector<Item*> shown;
    for (Item* item : items)
        if (item->gameObject()->activeSelf()) shown.push_back(item);
    PlayerDataManagerFashion* data = WardrobeHelpers::Data();
    // Without player data the buttons keep catalogue order.
    if (data) {
        TypeSkinFashion slot = typeSkin;
        shown = OwnedFirstOrder(
            shown, [](const Item* item) { return item->id; }, data->GetIdEquipSkin(slot),
            [data, slot](int id) { return data->GetUnlockSkin(slot, id); });
    }
    for (size_t i = 0; i < shown.size(); ++i) shown[i]->transform()->SetSiblingIndex(static_cast<int>(i));
}

}  // namespace Pelican::Shop
