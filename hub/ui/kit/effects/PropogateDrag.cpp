/*
 * Start hooks the trigger's drag and scroll events to the scroll view above. Beginning a drag also
 * sets isScroll, and OnPointerUp reads that flag: if set, the pressed button is made
 * non-interactable and BlockFor restores it a few frames later.
 */
#include "hub/ui/kit/effects/PropogateDrag.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/ScrollRect.h"

void PropogateDrag::Start() {
    scrollView = gameObject()->parentObject()
                     ? gameObject()->parentObject()->GetComponentInParent<engine::ScrollRect>()
                     : nullptr;
    auto* trigger = GetComponentInChildren<engine::EventTrigger>(true);
    if (!scrollView || !trigger) return;
    // The listeners hold a Ref and test it at each event, since the view may be gone by then.
    engine::Ref<engine::ScrollRect> view = scrollView;
    auto forward = [view](void (engine::ScrollRect::*handler)(engine::PointerEventData&)) {
        return [view, handler](engine::BaseEventData& data) {
            // The trigger hands over base event data, while the scroll view's handlers need
            // pointer data; other kinds are dropped.
            auto* pointer = dynamic_cast<engine::PointerEventData*>(&data);
            if (engine::ScrollRect* s = view.get(); s && pointer) (s->*handler)(*pointer);
        };
    };
    trigger->Add(engine::EventTriggerType::BeginDrag)
        .AddListener([this, f = forward(&engine::ScrollRect::OnBeginDrag)](engine::BaseEventData& d) {
            f(d);
            isScroll = true;
        });
    trigger->Add(engine::EventTriggerType::Drag).AddListener(forward(&engine::ScrollRect::OnDrag));
    trigger->Add(engine::EventTriggerType::EndDrag).AddListener(forward(&engine::ScrollRect::OnEndDrag));
    trigger->Add(engine::EventTriggerType::InitializePotentialDrag)
        .AddListener(forward(&engine::ScrollRect::OnInitializePotentialDrag));
    trigger->Add(engine::EventTriggerType::Scroll).AddListener(forward(&engine::ScrollRect::OnScroll));
    trigger->Add(engine::EventTriggerType::PointerUp);
}

void PropogateDrag::OnPointerUp(engine::PointerEventData& eventData) {
    if (isScroll) {
        engine::SceneObject* pressed = eventData.rawPointerPress.get();
        if (auto* button = pressed ? pressed->GetComponent<engine::Button>() : nullptr) {
            button->setInteractable(false);
            StartCoroutine(BlockFor(button));
        }
    }
    // Cleared on each release, so the next plain press is not blocked.
    isScroll = false;
}

engine::Routine PropogateDrag::BlockFor(engine::Ref<engine::Button> button) {
    for (int i = 0; i < kBlockedFrames; ++i) {
        engine::NextFrame next;
        co_await next;
    }
    // The button may have been destroyed during the 5 frames.
    if (engine::Button* b = button.get()) b->setInteractable(true);
}
