#pragma once

#include "core/ui/UICanvas.h"
#include "engine/scene/Object.h"

namespace engine {
class Button;
}

// The hub popup announcing a new mode (and, as a second copy, a new decoration chapter): its confirm
// button closes it at once.
class UiPopupNewMode : public UICanvas {
public:
    engine::Ref<engine::Button> btnConfirm;

    void Start() override;

private:
    bool started_ = false;
};
