/*
 * Forwards UI events to callbacks held in a list, so an object can react without a component class
 * of its own. Each override passes its event kind and data to Run, which calls the matching
 * entries in list order.
 */
#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/UiEvent.h"

namespace engine {

// Values after the first follow from position (Select is 9), so inserting a kind in the middle
// renumbers those after it.
enum class EventTriggerType {
    PointerEnter = 0,
    PointerExit,
    PointerDown,
    PointerUp,
    PointerClick,
    Drag,
    Drop,
    Scroll,
    UpdateSelected,
    Select,
    Deselect,
    Move,
    InitializePotentialDrag,
    BeginDrag,
    EndDrag,
    Submit,
    Cancel,
};

// Runs callbacks for the UI events of its object, chosen per event kind. The callback receives the event
// data (a PointerEventData for pointer events).
class EventTrigger : public Component,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IInitializePotentialDragHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler,
                     public IDropHandler,
                     public IScrollHandler,
                     public ISelectHandler,
                     public IDeselectHandler {
public:
    // Several entries may have the same eventID; all of them run.
    struct Entry {
        EventTriggerType eventID = EventTriggerType::PointerClick;
        UiEvent<BaseEventData&> callback;
    };
    // Add returns a reference into this vector, so it must not be kept past the next Add.
    std::vector<Entry> triggers;

    // Adds an entry and returns its callback list.
    UiEvent<BaseEventData&>& Add(EventTriggerType type);

    // These overrides make the component a handler for their events even with no matching entry. A
    // trigger with only a click entry still becomes the drag target ahead of a parent's drag
    // handler.
    void OnPointerEnter(PointerEventData& e) override { Run(EventTriggerType::PointerEnter, e); }
    void OnPointerExit(PointerEventData& e) override { Run(EventTriggerType::PointerExit, e); }
    void OnPointerDown(PointerEventData& e) override { Run(EventTriggerType::PointerDown, e); }
    void OnPointerUp(PointerEventData& e) override { Run(EventTriggerType::PointerUp, e); }
    void OnPointerClick(PointerEventData& e) override { Run(EventTriggerType::PointerClick, e); }
    void OnInitializePotentialDrag(PointerEventData& e) override {
        Run(EventTriggerType::InitializePotentialDrag, e);
    }
    void OnBeginDrag(PointerEventData& e) override { Run(EventTriggerType::BeginDrag, e); }
    void OnDrag(PointerEventData& e) override { Run(EventTriggerType::Drag, e); }
    void OnEndDrag(PointerEventData& e) override { Run(EventTriggerType::EndDrag, e); }
    void OnDrop(PointerEventData& e) override { Run(EventTriggerType::Drop, e); }
    void OnScroll(PointerEventData& e) override { Run(EventTriggerType::Scroll, e); }
    // Selection data is a plain BaseEventData, so these callbacks must not treat it as pointer
    // data.
    void OnSelect(BaseEventData& e) override { Run(EventTriggerType::Select, e); }
    void OnDeselect(BaseEventData& e) override { Run(EventTriggerType::Deselect, e); }

private:
    // Invokes a copy of the callback, because an entry added meanwhile can move the vector's
    // contents.
    void Run(EventTriggerType type, BaseEventData& data);
};

}  // namespace engine
