#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/EventInterfaces.h"

namespace engine {
class UiPopAnimation;
}

// Pops the parts of a pressed button: out while the pointer is down, back in when it is released.
class JumpButtonHelper : public engine::Component,
                         public engine::IPointerDownHandler,
                         public engine::IPointerUpHandler {
public:
    std::vector<engine::Ref<engine::UiPopAnimation>> jumpAnims;

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
};
