/*
 * Steers a ScrollRect's horizontal position so that it comes to rest on whole pages. Ended drags
 * and direct calls both go through GoToPage, which records the page and either jumps there or sets
 * up a glide that LateUpdate advances each frame. Pages are spread evenly over the normalized
 * range 0 to 1.
 */
#include "engine/ui/PageSnapper.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace engine {

ScrollRect* PageSnapper::Scroll() const {
    if (ScrollRect* s = scrollRect.get()) return s;
    return GetComponent<ScrollRect>();
}

int PageSnapper::pageCount() const {
    if (pageCountOverride > 0) return pageCountOverride;
    ScrollRect* s = Scroll();
    if (!s || !s->content) return 0;
    int n = 0;
    for (auto& c : s->content->gameObject()->children())
        if (c->IsAlive() && c->activeSelf()) ++n;
    return n;
}

float PageSnapper::PagePosition(int index) const {
    int n = pageCount();
    // Of 5 pages, index 2 sits at 0.5. A single page would divide by zero, so it stays at 0.
    return n > 1 ? static_cast<float>(index) / static_cast<float>(n - 1) : 0.0f;
}

int PageSnapper::NearestPage() const {
    ScrollRect* s = Scroll();
    int n = pageCount();
    if (!s || n <= 1) return 0;
    float pos = s->horizontalNormalizedPosition();
    // With 4 pages, position 0.6 gives 1.8 and rounds to page 2. The clamp covers positions
    // scrolled beyond either end.
    return Mathf::Clamp(static_cast<int>(std::lround(pos * static_cast<float>(n - 1))), 0, n - 1);
}

void PageSnapper::GoToPage(int index, bool animated) {
    ScrollRect* s = Scroll();
    int n = pageCount();
    if (!s || n == 0) return;
    // Stepping past the last or first page settles back on it, and no change is reported.
    index = Mathf::Clamp(index, 0, n - 1);
    bool changed = index != page_;
    page_ = index;
    s->StopMovement();
    if (animated && snapDuration > 0) {
        from_ = s->horizontalNormalizedPosition();
        to_ = PagePosition(index);
        elapsed_ = 0;
        snapping_ = true;
    } else {
        snapping_ = false;
        s->setHorizontalNormalizedPosition(PagePosition(index));
    }
    // Invoked last, so a listener sees the new page and snapping state and may call GoToPage
    // itself.
    if (changed) onPageChanged.Invoke(page_);
}

void PageSnapper::Start() {
    // Adopts the starting scroll position as the current page without raising onPageChanged.
    page_ = NearestPage();
}

void PageSnapper::LateUpdate() {
    if (!snapping_) return;
    ScrollRect* s = Scroll();
    if (!s) {
        snapping_ = false;
        return;
    }
    elapsed_ += engine().time().unscaledDeltaTime;
    // The duration is read every frame, so setting it to 0 during a glide finishes the glide at
    // once.
    float t = snapDuration > 0 ? Mathf::Clamp01(elapsed_ / snapDuration) : 1.0f;
    // Halfway through the time, the content has covered 0.75 of the distance.
    float eased = 1.0f - (1.0f - t) * (1.0f - t);  // ease out
    s->StopMovement();
    s->setHorizontalNormalizedPosition(from_ + (to_ - from_) * eased);
    if (t >= 1.0f) snapping_ = false;
}

void PageSnapper::OnBeginDrag(PointerEventData&) {
    // page_ is left as it was, so OnEndDrag can count the swipe from the page where the drag
    // began.
    snapping_ = false;
}

void PageSnapper::OnEndDrag(PointerEventData& eventData) {
    float dx = eventData.position.x - eventData.pressPosition.x;
    int target = NearestPage();
    // Dragging left brings in the next page, hence the negative test. With a threshold of 50, a dx
    // of -60 on page 1 goes to page 2, and a much longer drag still moves one page.
    if (dx <= -swipeThreshold)
        target = page_ + 1;
    else if (dx >= swipeThreshold)
        target = page_ - 1;
    GoToPage(target, true);
}

}  // namespace engine
