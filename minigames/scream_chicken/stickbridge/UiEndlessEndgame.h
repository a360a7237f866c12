#pragma once

#include "core/ui/UICanvas.h"
#include "engine/scene/Object.h"

namespace engine {
class Button;
class SceneObject;
class Text;
}  // namespace engine

namespace Quillo::Minigame::StickBridge {

class SBridge_EndlessManager;

// The end screen of an endless run: the score, the best, confetti on a new best, replay and home.
class UiEndlessEndgame : public UICanvas {
public:
    engine::Ref<engine::SceneObject> objectConfetti;
    engine::Ref<engine::SceneObject> objectNewBest;
    engine::Ref<engine::Text> txtYourScore;
    engine::Ref<engine::Text> txtBestScore;
    engine::Ref<engine::Button> btnReplay;
    engine::Ref<engine::Button> btnHome;
    engine::Ref<SBridge_EndlessManager> endlessManager;

    bool ClosesOnBack() const override { return false; }
    void Show(bool isShown, bool isShowAni) override;
    void OnClickBtnReplay();
    void OnClickBtnHome();
    void OnDestroy() override;

private:
    void Fill();
};

}  // namespace Quillo::Minigame::StickBridge
