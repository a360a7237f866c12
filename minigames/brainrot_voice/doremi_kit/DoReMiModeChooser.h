#pragma once

#include "core/ui/UICanvas.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Object.h"

namespace engine {
class Button;
class SceneObject;
}  // namespace engine

namespace TobiRK::Minigame::DoReMi {

// The mode chooser of the DoReMi runners: voice, tap-hold and karaoke. Karaoke is locked behind a rewarded
// video until "VideoKaraoke" is set (by that video or a blind-bag gift); the voice modes ask for the
// microphone first. What each mode starts is the runner's.
class DoReMiModeChooser : public UICanvas {
public:
    engine::Ref<engine::Button> BtnVoice, BtnTapTap, BtnKaraoke;
    bool isModeKaraoke = false;
    bool isVideoKaraoke = true;
    engine::Ref<engine::SceneObject> objWarning;
    engine::Ref<engine::SceneObject> objVideo;

    void Start() override;
    // Reads the karaoke lock: locked, with the video badge, while "VideoKaraoke" is 0.
    void Init();
    void OnClickBtnVoice();
    void OnClickBtnTapTap();
    void OnClickBtnKaraoke();
    void InitializeMicroPhone();

protected:
    // Tap-hold was chosen; the chooser has closed.
    virtual void StartTapHold() {}
    // A voice mode was chosen (karaoke when isModeKaraoke) and the microphone is allowed; the chooser has
    // closed.
    virtual void StartSinging() = 0;

private:
    void PermissionStep();
    engine::Routine AfterGrant();
    bool bound_ = false;
};

}  // namespace TobiRK::Minigame::DoReMi
