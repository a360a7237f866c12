#pragma once

#include <functional>
#include <string>

#include "core/ui/UICanvas.h"
#include "engine/scene/Object.h"

namespace engine {
class Button;
class SceneObject;
class Text;
}  // namespace engine

namespace Quillo::Minigame::HoriEndless {

class MiniShop;
class PlatformLevelManager;
class PlayerSkinChanger;

// The live-event button of the chooser, with the event's time left.
class ButtonLiveOps : public engine::Component {
public:
    engine::Ref<engine::Button> buttonClick;
    engine::Ref<engine::Text> textTimeLeft;

    void AddListenerToButton(std::function<void()> callback);
    void DisplayTimeLeft(const std::string& text);
    void Toggle(bool isOn);
};

// The platformer's opening screen: tap or voice control, the skin shop or the mini shop, the live event,
// home. Its tap and voice starts also serve a launch in a preset mode.
class UIChooseControl : public UICanvas {
public:
    bool ClosesOnBack() const override { return false; }
    engine::Ref<PlatformLevelManager> levelManager;
    engine::Ref<MiniShop> miniShop;
    engine::Ref<engine::SceneObject> objWarning;
    engine::Ref<engine::Button> btnTap;
    engine::Ref<engine::Button> btnVoice;
    engine::Ref<engine::Button> buttonStore;
    engine::Ref<engine::Button> btnHome;
    engine::Ref<ButtonLiveOps> buttonLiveOps;
    engine::Ref<engine::SceneObject> objTutTap;
    engine::Ref<PlayerSkinChanger> skinChanger;
    bool isUsingStore = true;

    PlayerSkinChanger* SkinChanger() const { return skinChanger.get(); }

    void Start() override;
    void Update() override;
    void Init(PlatformLevelManager* manager);
    void Show(bool isShown, bool isShowAni) override;
    void PlayModeTap();
    void OnClickBtnTap();
    void OnClickBtnVoice();
    void InitVoice();
    void OnClickBtnStore();
    void OnClickBtnLiveOps();
    void OnClickBtnHome();
    void CheckTutHand();
    void RefreshSkinChanger();
    void CheckShowLiveOpsButton();
    void ToggleObjWarning(bool isOn);
};

// Asks for the microphone (when not granted yet) and runs granted one frame after a grant, or denied.
void RequestMicrophone(engine::Component& owner, std::function<void()> granted, std::function<void()> denied);

// Logs the level start of a control mode with the worn skin.
void LogModeStart(int level, const std::string& modeText);

}  // namespace Quillo::Minigame::HoriEndless
