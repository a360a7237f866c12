#pragma once

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/RecyclingListView.h"

namespace Pelican {

// Drives a recycling list whose rows hold two level pages each.
class ScrollerControllerCustom : public engine::Component, public engine::IRecyclingListDataSource {
public:
    // A vertical scroll view "Scroll" filling `parent` between `top` and `bottom` (insets from its edges)
    // with the recycling list and its controller for rows `rowHeight` high.
    static ScrollerControllerCustom* Build(engine::SceneObject* parent, float top, float bottom,
                                           float rowHeight);

    engine::Ref<engine::RecyclingListView> myScroller;
    engine::RecyclingListView::CellFactory animalCellViewTemplate;
    float heightSize = 620.0f;
    int countSize = 0;
    // The number of pages; rows are ⌈pages / 2⌉ and a row's missing right page is hidden.
    int pageCount = -1;

    // Sets the pages and the rows they need.
    void SetPageCount(int pages);
    static int RowsFor(int pages) { return pages <= 0 ? 0 : (pages + 1) / 2; }

    void Start() override;
    int GetNumberOfCells(engine::RecyclingListView& list) override;
    float GetCellViewSize(engine::RecyclingListView& list, int dataIndex) override;
    void FillCellView(engine::RecyclingListView& list, engine::RecyclingListCell& cell,
                      int dataIndex) override;

    static constexpr float kMoveSeconds = 0.75f;

    // Scrolls to the row one frame later (so that a call beside the first load still lands), over
    // kMoveSeconds, easing in and out.
    void MoveToPage(int index);

private:
    engine::Routine MoveLater(int index);
};

}  // namespace Pelican
