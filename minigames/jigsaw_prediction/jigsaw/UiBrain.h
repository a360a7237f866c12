#pragma once

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class SceneObject;
}
class CanvasSwitchRenderMode;
class UIGameWin;

namespace Minigame::Tessarine {

class UICollection;
class UIHardLevel;
class UIIngameTessaro;
class UIIntroBooster;
class UIMainMenuTessarine;
class UINoif;
class UIPraise;
class UITutorial;

// The jigsaw's screen holder: switches between the picture menu and the play view, runs the win
// sequence and holds the jigsaw's screens.
class UiBrain : public engine::Component {
public:
    static constexpr float kWinScreenDelay = 1.0f;
    static UiBrain* Instance() { return instance_.get(); }

    engine::Ref<UIIngameTessaro> uiIngame;
    engine::Ref<UIMainMenuTessarine> uiMainMenu;
    engine::Ref<UIGameWin> uiGameWin;
    engine::Ref<UICollection> uiCollection;
    engine::Ref<UIHardLevel> uiHardLevel;
    engine::Ref<UIPraise> uiPraise;
    engine::Ref<UITutorial> uiTutorial;
    engine::Ref<UINoif> uiNoif;
    engine::Ref<UIIntroBooster> uiIntroBooster;
    // Puts the scene's canvas in front of its camera when the win comes.
    engine::Ref<CanvasSwitchRenderMode> canvasSwitchRenderMode;
    engine::Ref<engine::SceneObject> ingamePlay;  // the board and what belongs to the play view
    engine::Ref<engine::SceneObject> menuPlay;    // what belongs to the menu view
    engine::RoutineHandle unlockTouchRoutine;

    void ShowMenu(bool loading);
    void ShowIngameLoading(bool loading);
    void ShowPanelWin() { StartCoroutine(PanelWin()); }
    void UnlockTouchImmediate(float time);
    void ShowUIIngame(bool isShow);
    // The back and replay buttons of the in-game bar.
    void OnClickBack();
    void OnClickReplay();

    void Awake() override;
    void OnDestroy() override;

private:
    static inline engine::Ref<UiBrain> instance_;
    void MenuNow();
    void IngameNow(bool deactivateMenu);
    engine::Routine PanelWin();
    engine::Routine UnlockLater(float time);
};

}  // namespace Minigame::Tessarine
