#pragma once

#include <string>
#include <vector>

#include "core/ui/UICanvas.h"
#include "engine/scene/Object.h"

namespace engine {
class Button;
class Image;
class SceneObject;
class Text;
}  // namespace engine

namespace Quillo::Minigame::StickBridge {

// The bridge game's in-game bar: the instruction of the mode, the voice bar, the recording marker and the
// back button to the mode chooser.
class UiIngame : public UICanvas {
public:
    engine::Ref<engine::Text> txtTut;
    engine::Ref<engine::SceneObject> voiceBar;
    engine::Ref<engine::SceneObject> instruction;
    engine::Ref<engine::Image> tutHand;
    engine::Ref<engine::Image> imgVoiceFill;
    engine::Ref<engine::SceneObject> recordingObject;
    engine::Ref<engine::Button> btnBack;
    std::vector<std::string> arrTxtTut;  // index 0 voice, index 1 tap

    bool ClosesOnBack() const override { return false; }
    void ToggleInstruction(bool isOn, int typeMode);
    void ToggleVoiceBar(bool on);
    void ToggleRecordingObject(bool on);
    void SetVoiceFill(float value);
    // Back to the mode chooser: forgets the mode and reloads the scene.
    void OnClickBtnBack();
};

}  // namespace Quillo::Minigame::StickBridge
