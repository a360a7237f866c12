#pragma once

#include "core/ui/UICanvas.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Object.h"

namespace engine {
class Button;
class SceneObject;
}  // namespace engine

namespace TobiRK::Minigame::DoReMi {

// The 2D scene's mode chooser: voice starts the 2D runner once the microphone is allowed; the 2D scene has
// no tap-hold or karaoke run, so those buttons only close the chooser (karaoke after its video lock and the
// microphone). The runner's own flow never opens it.
class UIChooseModeDoReMi : public UICanvas {
public:
    engine::Ref<engine::Button> BtnVoice, BtnTapTap, BtnKaraoke;
    bool isModeKaraoke = false;
    bool isVideoKaraoke = false;
    engine::Ref<engine::SceneObject> objWarning;
    engine::Ref<engine::SceneObject> objVideo;

    void Start() override;
    // Karaoke stays locked, with the video badge, while "VideoKaraoke" is 0.
    void Init();
    void OnClickBtnVoice();
    void OnClickBtnTapTap();
    void OnClickBtnKaraoke();
    void InitializeMicroPhone();

private:
    void PermissionStep();
    engine::Routine AfterGrant();
    bool bound_ = false;
};

}  // namespace TobiRK::Minigame::DoReMi
