#pragma once

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/EventInterfaces.h"

namespace engine {
class Button;
class ScrollRect;
}  // namespace engine

// Lets a drag that starts on a button inside a scroll view scroll the view, and keeps the release that
// ends such a drag from pressing the button.
class PropogateDrag : public engine::Component, public engine::IPointerUpHandler {
public:
    static constexpr int kBlockedFrames = 5;

    engine::Ref<engine::ScrollRect> scrollView;
    bool isScroll = false;

    void Start() override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

private:
    engine::Routine BlockFor(engine::Ref<engine::Button> button);
};
