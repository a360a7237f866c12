#pragma once

#include "core/ui/UICanvas.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Object.h"

namespace engine {
class Button;
class SceneObject;
}  // namespace engine

namespace Quillo::Minigame::HoriEndless {
class MiniShop;
}

namespace Quillo::Minigame::StickBridge {

class SBridge_LevelManager;

// The bridge game's start screen: tap, voice or endless play, home, and the scream-chicken mini shop.
class UiChooseControl : public UICanvas {
public:
    engine::Ref<SBridge_LevelManager> levelManager;
    engine::Ref<HoriEndless::MiniShop> miniShop;
    engine::Ref<engine::Button> btnEndless;
    engine::Ref<engine::Button> btnTap;
    engine::Ref<engine::Button> btnVoice;
    engine::Ref<engine::SceneObject> objWarning;  // the microphone-permission warning

    bool ClosesOnBack() const override { return false; }
    // Keeps the level manager and sets the mini shop up.
    void Init(SBridge_LevelManager* manager);
    void PlayModeTap();
    void PlayModeVoice();
    void PlayModeEndless();
    void OnBackPressed() override { Show(false, false); }
    // Button actions.
    void OnClickBtnTap();
    void OnClickBtnVoice();
    void OnClickBtnEndless();
    void OnClickBtnHome();

private:
    void StartVoice();
    engine::Routine StartVoiceNextFrame();
};

}  // namespace Quillo::Minigame::StickBridge
