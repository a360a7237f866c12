#pragma once

#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

// A selectable that runs onClick when clicked while interactable.
class Button : public Selectable, public IPointerClickHandler {
public:
    UiEvent<> onClick;
    void OnPointerClick(PointerEventData& eventData) override;
    // What a click does (used by scripts that press the button themselves).
    void Press();
};

}  // namespace engine
