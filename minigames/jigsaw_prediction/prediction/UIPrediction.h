#pragma once

#include "core/ui/UICanvas.h"
#include "engine/scene/Object.h"

namespace engine {
class Button;
}

namespace Minigame::Prediction {

// The overlay of a running level: its back button returns to the chooser.
class UIPrediction : public UICanvas {
public:
    engine::Ref<engine::Button> btnBack;

    void OnEnable() override;
    // The device's back button leaves the level the way the on-screen one does.
    void OnBackPressed() override { OnClickBack(); }
    void OnClickBack();

private:
    bool wired_ = false;
};

}  // namespace Minigame::Prediction
