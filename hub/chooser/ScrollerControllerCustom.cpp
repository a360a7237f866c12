/*
 * Feeds a recycling list in which every row shows two level pages. SetPageCount turns the number
 * of pages into rows, Start connects the cell factory and this data source to the list, and the
 * list then asks for counts, heights and filled cells. FillCellView passes the page count to the
 * row cell, whose SetData works out the two page indices and hides a page beyond the end.
 */
#include "hub/chooser/ScrollerControllerCustom.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiFactory.h"
#include "hub/chooser/AnimalCellViewCustom.h"
#include "hub/chooser/ItemScroller.h"

namespace Pelican {

ScrollerControllerCustom* ScrollerControllerCustom::Build(engine::SceneObject* parent, float top,
                                                          float bottom, float rowHeight) {
    engine::ScrollRect* scroll = engine::UiFactory::AddScrollView(
        parent, "Scroll", engine::UiPlacement::Stretch(), false, true, {0, 1920});
    auto* rect = scroll->gameObject()->GetComponent<engine::RectTransform>();
    // The top inset is negated because offsets are measured from the stretched edges with y
    // pointing up: a top of 200 gives -200, while a bottom of 100 stays 100.
    rect->setOffsetMax({0, -top});
    rect->setOffsetMin({0, bottom});
    auto* list = scroll->gameObject()->AddComponent<engine::RecyclingListView>();
    list->spacing = 30;
    auto* controller = scroll->gameObject()->AddComponent<ScrollerControllerCustom>();
    controller->myScroller = list;
    controller->heightSize = rowHeight;
    return controller;
}

void AnimalCellViewCustom::SetData(int row) {
    // Named after the row it shows, so that a path finds a level's page whatever cell shows it.
    std::string name("Row_");
    name.append(std::to_string(row));
    gameObject()->setName(name);
    ItemScroller* pages[2] = {itemLevel1.get(), itemLevel2.get()};
    for (int side = 0; side < 2; ++side) {
        ItemScroller* page = pages[side];
        if (!page) continue;
        int index = 2 * row + side;
        // With 5 pages, row 2 holds indices 4 and 5: the left page is shown and the right one
        // hidden. A negative pageCount sets no limit.
        bool shown = pageCount < 0 || index < pageCount;
        page->gameObject()->SetActive(shown);
        if (shown) page->Init(index);
    }
}

void ScrollerControllerCustom::SetPageCount(int pages) {
    // Both counts have to change together, as 5 pages need 3 rows. Only the numbers are stored
    // here; the list itself is not reloaded.
    pageCount = pages;
    countSize = RowsFor(pages);
}

void ScrollerControllerCustom::Start() {
    engine::Log::Info("The level list starts.");
    if (!myScroller) myScroller = GetComponent<engine::RecyclingListView>();
    if (!myScroller) return;
    // The factory and the data source go in before the reload, which needs both to build and fill
    // its cells.
    if (animalCellViewTemplate) myScroller->SetCellFactory(animalCellViewTemplate);
    myScroller->SetDataSource(this);
    myScroller->ReloadData(0);
}

int ScrollerControllerCustom::GetNumberOfCells(engine::RecyclingListView&) {
    return countSize;
}

float ScrollerControllerCustom::GetCellViewSize(engine::RecyclingListView&, int) {
    return heightSize;
}

void ScrollerControllerCustom::FillCellView(engine::RecyclingListView&, engine::RecyclingListCell& cell,
                                            int dataIndex) {
    if (auto* row = dynamic_cast<AnimalCellViewCustom*>(&cell)) {
        // The count is copied first because SetData checks its indices against it, and a reused
        // cell may hold an old one.
        row->pageCount = pageCount;
        row->SetData(dataIndex);
        return;
    }
    cell.RefreshCellView();
}

void ScrollerControllerCustom::MoveToPage(int index) {
    // The index is a row of the list, so page 5 is reached with 2.
    StartCoroutine(MoveLater(index));
}

engine::Routine ScrollerControllerCustom::MoveLater(int index) {
    co_await engine::NextFrame();
    if (myScroller) myScroller->JumpToDataIndex(index, 0, 0, engine::Ease::InOutQuad, kMoveSeconds);
}

}  // namespace Pelican
