#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class RecyclingListCell;
class RecyclingListView;
class ScrollRect;
class Transform;

// Supplies the data of a RecyclingListView.
class IRecyclingListDataSource {
public:
    virtual ~IRecyclingListDataSource() = default;
    virtual int GetNumberOfCells(RecyclingListView& list) = 0;
    // Height (vertical list) or width (horizontal list) of the cell for an index.
    virtual float GetCellViewSize(RecyclingListView& list, int dataIndex) = 0;
    // Shows the data of an index in a (new or reused) cell.
    virtual void FillCellView(RecyclingListView& list, RecyclingListCell& cell, int dataIndex) = 0;
};

// A long list drawn with only as many cell views as fit the viewport: it sits on an object with a
// ScrollRect, sizes the scroll content to all cells and, as the content scrolls, recycles the views that
// leave the view (deactivated and pooled) for the indices that come in. Cells are made by the cell
// factory or from a template path. Scroll position is measured in pixels from the start (top or left).
class RecyclingListView : public Component {
public:
    enum class Direction { Vertical, Horizontal };
    using CellFactory = std::function<RecyclingListCell*(Transform* parent)>;

    Direction scrollDirection = Direction::Vertical;
    float spacing = 0;
    float paddingStart = 0, paddingEnd = 0;
    // Extra pixels kept filled before and after the view.
    float lookAheadBefore = 0, lookAheadAfter = 0;
    Ref<ScrollRect> scrollRect;  // null: the scroll rect on this object
    UiEvent<RecyclingListCell&> onCellVisibilityChanged;

    void SetDataSource(IRecyclingListDataSource* source);
    IRecyclingListDataSource* dataSource() const;
    void SetCellFactory(CellFactory factory) { factory_ = std::move(factory); }
    void SetCellTemplate(std::string templatePath) { templatePath_ = std::move(templatePath); }

    // Re-reads the data source and refills the view, scrolled to a fraction (0..1) of the scroll range.
    void ReloadData(float scrollPositionFactor = 0);
    // Re-reads the data source and stays where it is scrolled (as far as the new length allows): the cells
    // in view keep their views and are filled again in place; only cells that come in or leave change view.
    void RefreshData();
    // Scrolls so that a cell sits at a fraction of the view (0: its start at the top / left of the view).
    void JumpToDataIndex(int dataIndex, float scrollerOffset = 0, float cellOffset = 0);
    // The same, scrolled there over `tweenSeconds` with `ease` (0 s or no tween manager: at once). A later
    // jump replaces a scroll still under way.
    void JumpToDataIndex(int dataIndex, float scrollerOffset, float cellOffset, Ease ease,
                         float tweenSeconds);
    // Fills every visible cell again from the data source.
    void RefreshActiveCellViews();

    float scrollPosition() const;
    void setScrollPosition(float position);
    // Pixels the content can scroll (content length minus view length, at least 0).
    float scrollSize() const;
    float contentSize() const { return total_; }
    int numberOfCells() const { return static_cast<int>(sizes_.size()); }
    float GetCellOffset(int dataIndex) const;

    std::vector<RecyclingListCell*> activeCells() const;
    RecyclingListCell* GetCellViewAtDataIndex(int dataIndex) const;
    int pooledCellCount() const;
    int createdCellCount() const { return created_; }

    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    ScrollRect* Scroll() const;
    float ViewSize() const;
    // The scroll position that puts a cell at a fraction of the view; false when the list is empty.
    bool DataIndexPosition(int dataIndex, float scrollerOffset, float cellOffset, float& position) const;
    void Layout();
    void UpdateVisible(bool force);
    RecyclingListCell* TakeCell();
    void Recycle(RecyclingListCell* cell);
    void Place(RecyclingListCell* cell, int index);

    IRecyclingListDataSource* source_ = nullptr;
    Ref<Object> sourceLife_;  // set when the source is an engine object
    bool sourceIsObject_ = false;
    CellFactory factory_;
    std::string templatePath_;
    std::vector<float> sizes_, offsets_;
    float total_ = 0;
    std::vector<Ref<RecyclingListCell>> active_, pool_;
    int created_ = 0;
    float lastPosition_ = -1;
    TweenHandle scrollTween_;
    float lastView_ = -1;
    uint64_t listenerId_ = 0;
    Ref<ScrollRect> listenedScroll_;
};

}  // namespace engine
