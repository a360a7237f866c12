#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class ScrollRect;

// Turns a horizontal scroll rect into pages (one per active child of the content, or pageCountOverride).
// When a drag ends, a swipe longer than swipeThreshold screen pixels moves one page in its direction,
// a shorter one settles on the nearest page; the content then glides there over snapDuration (unscaled).
// onPageChanged reports a new page index as soon as it is chosen.
class PageSnapper : public Component, public IBeginDragHandler, public IEndDragHandler {
public:
    Ref<ScrollRect> scrollRect;  // null: the scroll rect on this object
    int pageCountOverride = 0;
    float snapDuration = 0.25f;
    float swipeThreshold = 50.0f;
    UiEvent<int> onPageChanged;

    int pageCount() const;
    int currentPage() const { return page_; }
    bool isSnapping() const { return snapping_; }
    void GoToPage(int index, bool animated = true);
    void NextPage() { GoToPage(page_ + 1); }
    void PreviousPage() { GoToPage(page_ - 1); }
    // The page nearest to the current scroll position.
    int NearestPage() const;

    void Start() override;
    void LateUpdate() override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;

private:
    ScrollRect* Scroll() const;
    float PagePosition(int index) const;

    int page_ = 0;
    bool snapping_ = false;
    float from_ = 0, to_ = 0, elapsed_ = 0;
};

}  // namespace engine
