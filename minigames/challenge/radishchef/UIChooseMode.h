#pragma once

#include "core/ui/UICanvas.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Object.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace Challenge::Slicewell {

// The control-mode screen of the radish chef: shake or voice. Voice asks for the microphone first; a
// refusal shows the warning and the screen stays.
class UIChooseMode : public UICanvas {
public:
    engine::Ref<engine::Button> buttonShake;
    engine::Ref<engine::Button> buttonVoice;
    engine::Ref<engine::Button> buttonBack;  // shown while cutting; the game binds it
    engine::Ref<engine::Text> textWarningNoMic;

    void Start() override;
    void OnDestroy() override;
    void OnClickShake();
    void OnClickVoice();
    // A base screen of its game: the back button goes past it.
    bool ClosesOnBack() const override { return false; }

private:
    void StartVoice();
    engine::Routine StartVoiceAfterDialog();
    void ShowWarning(bool shown);
    bool bound_ = false;
};

}  // namespace Challenge::Slicewell
