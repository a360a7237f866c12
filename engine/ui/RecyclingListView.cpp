/*
 * Shows a long list through a few cell views that are handed from index to index. Layout reads
 * every size from the data source and stores where each cell starts; UpdateVisible compares those
 * offsets with the scroll position, pools the cells outside and places and fills the ones that
 * come in. Scroll events, LateUpdate and setScrollPosition all lead there. Counts and sizes are
 * those of the last Layout, so a changed number of cells shows up only after ReloadData or
 * RefreshData.
 */
#include "engine/ui/RecyclingListView.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecyclingListCell.h"
#include "engine/ui/ScrollRect.h"

namespace engine {

ScrollRect* RecyclingListView::Scroll() const {
    if (ScrollRect* s = scrollRect.get()) return s;
    return GetComponent<ScrollRect>();
}

// An engine object is watched through a Ref and reads as no source once destroyed. Any other
// source is kept as a bare pointer, so it must outlive its use here or be replaced first.
void RecyclingListView::SetDataSource(IRecyclingListDataSource* source) {
    source_ = source;
    auto* obj = dynamic_cast<Object*>(source);
    sourceIsObject_ = obj != nullptr;
    sourceLife_ = obj;
}

IRecyclingListDataSource* RecyclingListView::dataSource() const {
    if (sourceIsObject_ && !sourceLife_) return nullptr;
    return source_;
}

float RecyclingListView::ViewSize() const {
    ScrollRect* s = Scroll();
    if (!s) return 0;
    Rect r = s->viewRect()->rect();
    return scrollDirection == Direction::Vertical ? r.height : r.width;
}

float RecyclingListView::scrollSize() const {
    return std::max(0.0f, total_ - ViewSize());
}

// Scrolling on moves vertical content up (positive y) but horizontal content left (negative x),
// hence the sign; both give a position that grows towards the end.
float RecyclingListView::scrollPosition() const {
    ScrollRect* s = Scroll();
    if (!s || !s->content) return 0;
    Vector2 ap = s->content->anchoredPosition();
    return scrollDirection == Direction::Vertical ? ap.y : -ap.x;
}

void RecyclingListView::setScrollPosition(float position) {
    ScrollRect* s = Scroll();
    if (!s || !s->content) return;
    position = Mathf::Clamp(position, 0.0f, scrollSize());
    Vector2 ap = s->content->anchoredPosition();
    if (scrollDirection == Direction::Vertical)
        ap.y = position;
    else
        ap.x = -position;
    s->StopMovement();
    s->content->setAnchoredPosition(ap);
    UpdateVisible(false);
}

float RecyclingListView::GetCellOffset(int dataIndex) const {
    if (dataIndex < 0 || dataIndex >= numberOfCells()) return 0;
    return offsets_[static_cast<size_t>(dataIndex)];
}

// Offsets are running sums with spacing only between cells: sizes 50 and 30, spacing 5 and padding
// 10 at both ends give offsets 10 and 65 and a total of 105.
void RecyclingListView::Layout() {
    sizes_.clear();
    offsets_.clear();
    IRecyclingListDataSource* src = dataSource();
    int n = src ? std::max(0, src->GetNumberOfCells(*this)) : 0;
    float pos = paddingStart;
    for (int i = 0; i < n; ++i) {
        // A negative size counts as 0, which keeps the offsets from falling (for spacing of 0 or
        // more), as the binary search in UpdateVisible needs.
        float size = std::max(0.0f, src->GetCellViewSize(*this, i));
        offsets_.push_back(pos);
        sizes_.push_back(size);
        pos += size + (i + 1 < n ? spacing : 0.0f);
    }
    total_ = pos + paddingEnd;
    ScrollRect* s = Scroll();
    if (!s || !s->content) return;
    // The content is pinned to its start edge with the pivot there, so its anchored position is
    // the scroll offset; across the list it stretches with its parent.
    RectTransform* c = s->content.get();
    if (scrollDirection == Direction::Vertical)
        c->SetShape({0, 1}, {1, 1}, {0.5f, 1}, {0, total_}, c->anchoredPosition());
    else
        c->SetShape({0, 0}, {0, 1}, {0, 0.5f}, {total_, 0}, c->anchoredPosition());
}

void RecyclingListView::Place(RecyclingListCell* cell, int index) {
    RectTransform* rt = cell->rectTransform();
    float size = sizes_[static_cast<size_t>(index)];
    float offset = offsets_[static_cast<size_t>(index)];
    // One shape change (one parent measure, one layout mark) rather than one per field.
    if (scrollDirection == Direction::Vertical)
        rt->SetShape({0, 1}, {1, 1}, {0.5f, 1}, {0, size}, {0, -offset});
    else
        rt->SetShape({0, 0}, {0, 1}, {0, 0.5f}, {size, 0}, {offset, 0});
}

RecyclingListCell* RecyclingListView::TakeCell() {
    while (!pool_.empty()) {
        Ref<RecyclingListCell> c = pool_.back();
        pool_.pop_back();
        // A pooled cell may have been destroyed meanwhile; such entries are dropped and the next
        // one is tried.
        if (c) {
            c->gameObject()->SetActive(true);
            return c.get();
        }
    }
    ScrollRect* s = Scroll();
    Transform* parent = s && s->content ? s->content->transform() : transform();
    RecyclingListCell* cell = nullptr;
    if (factory_) {
        cell = factory_(parent);
    } else if (!templatePath_.empty()) {
        if (SceneObject* o = engine().Instantiate(templatePath_, parent)) {
            cell = o->GetComponentInChildren<RecyclingListCell>(true);
            if (!cell)
                Log::Error("RecyclingListView: template \"" + templatePath_ + "\" has no RecyclingListCell");
        }
    } else {
        Log::Error("RecyclingListView on \"" + gameObject()->name() + "\": no cell factory or template set");
    }
    if (cell) {
        // Place measures against the content, so the cell itself must be its direct child,
        // wherever the factory or template put it.
        if (cell->transform()->parent() != parent) cell->transform()->SetParent(parent, false);
        ++created_;
    }
    return cell;
}

void RecyclingListView::Recycle(RecyclingListCell* cell) {
    cell->dataIndex = -1;
    cell->gameObject()->SetActive(false);
    pool_.emplace_back(cell);
}

void RecyclingListView::UpdateVisible(bool force) {
    float pos = scrollPosition();
    float view = ViewSize();
    if (!force && pos == lastPosition_ && view == lastView_) return;
    // Stored before the source and listeners run, so an unforced call from them at the same
    // position and view size returns at once.
    lastPosition_ = pos;
    lastView_ = view;
    IRecyclingListDataSource* src = dataSource();
    float start = pos - lookAheadBefore, end = pos + view + lookAheadAfter;
    int n = numberOfCells();
    // First cell ending after the start, last cell starting before the end.
    int first = n, last = -1;
    if (n > 0 && src) {
        // Finds the last cell starting at or before the start, then steps over it if it has
        // already ended. With offsets 0, 50, 100, sizes of 40 and a range from 45 to 95, the
        // search gives cell 0, which ends at 40, so first becomes 1; last is 1 too, as 100 is past
        // the end.
        auto it = std::upper_bound(offsets_.begin(), offsets_.end(), start);
        first = std::max(0, static_cast<int>(it - offsets_.begin()) - 1);
        while (first < n &&
               offsets_[static_cast<size_t>(first)] + sizes_[static_cast<size_t>(first)] <= start)
            ++first;
        last = first - 1;
        while (last + 1 < n && offsets_[static_cast<size_t>(last + 1)] < end) ++last;
    }
    // Recycle views out of range.
    std::vector<Ref<RecyclingListCell>> keep;
    for (auto& c : active_) {
        if (!c) continue;
        if (c->dataIndex < first || c->dataIndex > last) {
            // Listeners are told after this, so they see a leaving cell inactive with dataIndex
            // -1.
            Recycle(c.get());
            onCellVisibilityChanged.Invoke(*c);
        } else {
            keep.push_back(c);
        }
    }
    active_ = std::move(keep);
    for (int i = first; i <= last; ++i) {
        if (GetCellViewAtDataIndex(i)) continue;
        RecyclingListCell* cell = TakeCell();
        if (!cell) return;
        cell->dataIndex = i;
        cell->cellIndex = i;
        Place(cell, i);
        // Listed before it is filled, so the source can already find it by index.
        active_.emplace_back(cell);
        src->FillCellView(*this, *cell, i);
        onCellVisibilityChanged.Invoke(*cell);
    }
    // New cells were added at the end: scrolling back puts index 2 after 3 and 4, and this
    // restores index order.
    std::sort(active_.begin(), active_.end(),
              [](const Ref<RecyclingListCell>& a, const Ref<RecyclingListCell>& b) {
                  return a->dataIndex < b->dataIndex;
              });
}

void RecyclingListView::ReloadData(float scrollPositionFactor) {
    for (auto& c : active_)
        if (c) Recycle(c.get());
    active_.clear();
    Layout();
    ScrollRect* s = Scroll();
    if (!s || !s->content) {
        Log::Error("RecyclingListView on \"" + gameObject()->name() + "\": needs a ScrollRect with content");
        return;
    }
    // A list whose owner gives it its data source later (the hub list does, when it first opens) stays
    // empty until then: no warning.
    if (!dataSource()) Log::Info("RecyclingListView on \"" + gameObject()->name() + "\": no data source yet");
    // setScrollPosition clamps to 0 or more, so -1 never matches and the cells are filled even if
    // the list hasn't moved.
    lastPosition_ = -1;
    setScrollPosition(Mathf::Clamp01(scrollPositionFactor) * scrollSize());
    UpdateVisible(true);
}

void RecyclingListView::RefreshData() {
    ScrollRect* s = Scroll();
    if (!s || !s->content) {
        ReloadData(0);
        return;
    }
    float position = scrollPosition();
    Layout();
    IRecyclingListDataSource* src = dataSource();
    int n = numberOfCells();
    for (auto& c : active_) {
        if (!c || !src || c->dataIndex >= n) continue;
        Place(c.get(), c->dataIndex);
        src->FillCellView(*this, *c, c->dataIndex);
    }
    // Cells past the new end or out of the (clamped) view go back to the pool; the ones that come in
    // are filled (the scroll below brings the view up to date, as no position was seen yet).
    lastPosition_ = -1;
    // Clamped to the new length: at 500, with content now 600 long and a view of 200, the list
    // moves to 400.
    setScrollPosition(position);
}

bool RecyclingListView::DataIndexPosition(int dataIndex, float scrollerOffset, float cellOffset,
                                          float& position) const {
    int n = numberOfCells();
    if (n == 0) return false;
    if (dataIndex < 0 || dataIndex >= n) {
        Log::Warning("RecyclingListView.JumpToDataIndex: index " + std::to_string(dataIndex) +
                     " outside 0.." + std::to_string(n - 1));
        dataIndex = Mathf::Clamp(dataIndex, 0, n - 1);
    }
    // Offset 300, size 50, both fractions 0.5 and a view of 200 give 300 + 25 - 100 = 225, which
    // centres the cell. The result may lie outside the scroll range; the caller clamps it.
    position = offsets_[static_cast<size_t>(dataIndex)] +
               cellOffset * sizes_[static_cast<size_t>(dataIndex)] - scrollerOffset * ViewSize();
    return true;
}

void RecyclingListView::JumpToDataIndex(int dataIndex, float scrollerOffset, float cellOffset) {
    JumpToDataIndex(dataIndex, scrollerOffset, cellOffset, Ease::Linear, 0.0f);
}

void RecyclingListView::JumpToDataIndex(int dataIndex, float scrollerOffset, float cellOffset, Ease ease,
                                        float tweenSeconds) {
    if (scrollTween_.IsActive()) scrollTween_.Kill();
    float pos = 0;
    if (!DataIndexPosition(dataIndex, scrollerOffset, cellOffset, pos)) return;
    // Past the end the view stops where the content does, so the scroll eases to where it will stay.
    pos = Mathf::Clamp(pos, 0.0f, scrollSize());
    if (tweenSeconds > 0.0f) {
        scrollTween_ = Tween::To(
                           this, [this] { return scrollPosition(); },
                           [this](float v) { setScrollPosition(v); }, pos, tweenSeconds)
                           .SetEase(ease);
        if (scrollTween_.IsActive()) return;
    }
    setScrollPosition(pos);
}

void RecyclingListView::RefreshActiveCellViews() {
    IRecyclingListDataSource* src = dataSource();
    for (auto& c : active_)
        if (c) {
            if (src) src->FillCellView(*this, *c, c->dataIndex);
            c->RefreshCellView();
        }
}

std::vector<RecyclingListCell*> RecyclingListView::activeCells() const {
    std::vector<RecyclingListCell*> out;
    for (auto& c : active_)
        if (c) out.push_back(c.get());
    return out;
}

RecyclingListCell* RecyclingListView::GetCellViewAtDataIndex(int dataIndex) const {
    for (auto& c : active_)
        if (c && c->dataIndex == dataIndex) return c.get();
    return nullptr;
}

int RecyclingListView::pooledCellCount() const {
    int n = 0;
    // Destroyed cells stay in the pool until TakeCell reaches them, so they are left out of the
    // count.
    for (auto& c : pool_)
        if (c) ++n;
    return n;
}

void RecyclingListView::Start() {
    if (ScrollRect* s = Scroll()) {
        // Remembered so that OnDestroy takes the listener off this same ScrollRect even if
        // scrollRect has been changed since.
        listenedScroll_ = s;
        listenerId_ = s->onValueChanged.AddListener([this](Vector2) { UpdateVisible(false); });
    }
}

void RecyclingListView::LateUpdate() {
    // Catches a changed view size even when no scroll event comes with it; with nothing changed it
    // returns early.
    UpdateVisible(false);
}

void RecyclingListView::OnDestroy() {
    // The listener captures this and must not outlive it.
    if (ScrollRect* s = listenedScroll_.get()) s->onValueChanged.RemoveListener(listenerId_);
}

}  // namespace engine
