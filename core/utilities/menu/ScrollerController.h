#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/RecyclingListView.h"

// The data source of the hub's recycling tile list: countSize rows of two tiles, plus the advertisement
// row while the player has no no-ads pass.
class ScrollerController : public engine::Component, public engine::IRecyclingListDataSource {
public:
    engine::Ref<engine::RecyclingListView> myScroller;
    engine::RecyclingListView::CellFactory
        animalCellViewPrefab;  // makes a row (a cell that fills itself in RefreshCellView)
    float heightSize = 440.0f;
    int countSize = 0;

    void Start() override;

    int GetNumberOfCells(engine::RecyclingListView& list) override;
    float GetCellViewSize(engine::RecyclingListView& list, int dataIndex) override;
    void FillCellView(engine::RecyclingListView& list, engine::RecyclingListCell& cell,
                      int dataIndex) override;
};
