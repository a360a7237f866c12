#pragma once

#include "core/ui/UICanvas.h"
#include "engine/scene/Object.h"

namespace engine {
class Button;
class Text;
}  // namespace engine
class BtnCamera;

// The in-game bar of challenge play: level label, home, the minigame list and a skip paid by a rewarded
// video, plus the camera button of the camera minigames.
class UIInGameChallenge : public UICanvas {
public:
    bool ClosesOnBack() const override { return false; }
    engine::Ref<engine::Button> btnLevel;
    engine::Ref<engine::Button> btnHome;
    engine::Ref<engine::Button> btnSkip;
    engine::Ref<engine::Text> txtLevel;
    engine::Ref<BtnCamera> btnCamera;

    void Init();
    void ShowTxtLevel(bool isShown);
    void OnClickBtnLevel();
    void OnClickBtnHome();
    void OnClickBtnSkip();

    void Start() override;

private:
    bool bound_ = false;
};
