#pragma once

#include "core/ui/UICanvas.h"
#include "engine/scene/Object.h"

namespace engine {
class Button;
}

namespace Minigame::KirPA {

// The mode chooser: classic faces or a selfie.
class FacePuzzleModeSelect : public UICanvas {
public:
    engine::Ref<engine::Button> easyBtn;
    engine::Ref<engine::Button> normalBtn;

    void Bind();
    void EnterClassic();
    void EnterSelfie();
    void Return();

private:
    void Leave();
};

}  // namespace Minigame::KirPA
