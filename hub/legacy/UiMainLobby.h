#pragma once

#include <vector>

#include "core/ui/UICanvas.h"
#include "engine/scene/Object.h"

namespace engine {
class Button;
class SceneObject;
}  // namespace engine

namespace Pelican::UI {

// The older main lobby: play, no-ads, settings and level-list buttons and a first-time tutorial.
class UiMainLobby : public UICanvas {
public:
    engine::Ref<engine::Button> btnHide;  // the play button
    engine::Ref<engine::Button> btnNoAds;
    engine::Ref<engine::Button> btnSetting;
    engine::Ref<engine::Button> btnChooseLevel;
    engine::Ref<engine::SceneObject> objTut;

    engine::Button* BtnPlay() const { return btnHide.get(); }
    engine::Button* BtnNoAds() const { return btnNoAds.get(); }
    void Start() override;
    void Init();
    void Show(bool isShown, bool isShowAni) override;
    // A base screen: the back button goes past it.
    bool ClosesOnBack() const override { return false; }
    void OnClickBtnPlay();
    void OnClickBtnNoAds();
    void OnClickBtnSetting();
    void OnClickBtnChooseLevel();
    void ActiveMainLobby() { Show(true, true); }
    void ShowAniHide() { Show(false, true); }
    // A developer cheat: 100,000 gold. Refused outside developer mode.
    void Hack();

private:
    bool started_ = false;
};

}  // namespace Pelican::UI
