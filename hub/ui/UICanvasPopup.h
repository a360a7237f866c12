#pragma once

#include "core/ui/UICanvas.h"
#include "engine/scene/Object.h"

namespace engine {
class Button;
}

namespace Pelican::UI {

// A screen that closes when its background is tapped.
class UICanvasPopup : public UICanvas {
public:
    engine::Ref<engine::Button> btnBG;

    void Start() override;
    void OnClickBG() { Show(false, true); }
};

}  // namespace Pelican::UI
