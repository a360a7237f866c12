/*
 * Declares the room screen, whose progress and buttons all depend on the chapter held by
 * decorManager. Init supplies that manager and starts the polling in Update, while Show wires the
 * buttons itself through Start, so it needs no earlier call.
 */
#pragma once

#include <vector>

#include "core/ui/UICanvas.h"
#include "engine/scene/Object.h"

namespace engine {
class Button;
class Image;
class SceneObject;
class Text;
}  // namespace engine

namespace Quillo::Minigame::LobbyDecoration {

class DecorManager;
struct D_ChapterInfo;

// The room's main screen: progress of the current chapter, the build, story and view-toggle buttons.
class UiLobbyDecoration : public UICanvas {
public:
    std::vector<engine::Ref<engine::SceneObject>> objDecorTut;
    engine::Ref<engine::SceneObject> notiBuild;
    engine::Ref<engine::Text> txtProgressBuild;
    engine::Ref<engine::Image> imgProgressBuild;
    engine::Ref<engine::Button> btnBuild;
    engine::Ref<engine::Button> btnStory;
    engine::Ref<engine::Button> btnBackToStory;
    engine::Ref<engine::Button> btnTurnOffUi;
    // Seconds gathered since the last polled refresh; set back to zero when it reaches checkTimer.
    float checkTime = 0.0f;
    float checkTimer = 0.1f;
    engine::Ref<DecorManager> decorManager;
    // Update does nothing until Init sets this.
    bool isInit = false;
    // Flipped by the view toggle; true means the controls are visible.
    bool isUiOn = true;

    void Start() override;
    // The room's own screen stays while its tab is open.
    bool ClosesOnBack() const override { return false; }
    void Update() override;
    void Init(DecorManager* manager);
    void Show(bool isShown, bool isShowAni) override;
    void Refresh();
    int GetNumberOfUnlockedObjects() const;
    bool CheckBuildNotification(const D_ChapterInfo& data) const;
    void ToggleTutHand(bool isOn);
    void ToggleInteractable(bool isOn);
    void ToggleBtnBackToStory(bool isOn);
    void OnClickBtnBuild();
    void OnClickBtnStory();
    void OnClickBtnTurnOffUi();
    void OnClickBtnBackToStory();

private:
    // May return null; the progress then reads as 0 of 0.
    const D_ChapterInfo* Current() const;
    bool IsChapterFinished() const;
    void ShowBars(bool isOn);
    // Keeps repeated Start calls from adding the listeners twice.
    bool started_ = false;
};

}  // namespace Quillo::Minigame::LobbyDecoration
