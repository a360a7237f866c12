#pragma once

#include "core/ui/UICanvas.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Object.h"

namespace engine {
class Button;
class SceneObject;
}  // namespace engine

// The mode chooser of the 3D runner: voice, tap-hold and karaoke. Karaoke is locked behind a rewarded
// video until "VideoKaraoke" is set (by that video or a blind-bag gift); the voice modes ask for the
// microphone first.
class UIChooseModeDoReMi3D : public UICanvas {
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

private:
    void PermissionStep();
    engine::Routine AfterGrant();
};
