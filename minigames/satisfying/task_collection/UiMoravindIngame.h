#pragma once

#include "core/ui/UICanvas.h"
#include "engine/scene/Object.h"

namespace engine {
class Button;
class SceneObject;
class Text;
}  // namespace engine

namespace Quillo::Moravind {

// The in-level screen: level label, countdown, hint, extra time for a video and the way back to the select.
class UiMoravindIngame : public UICanvas {
public:
    engine::Ref<engine::Text> txtDes;
    engine::Ref<engine::Text> txtTime;
    engine::Ref<engine::SceneObject> objTimeLevel;
    engine::Ref<engine::Button> btnWin, btnLose, btnHome, btnSkipLevel, btnHint, btnAddTime;
    engine::Ref<engine::SceneObject> imgHintAds;

    void Start() override;
    void Show(bool isShown, bool isHideMain) override;
    void RefreshIconHint();
    void OnClickBtnHome();
    void OnClickBtnSkip() {}
    void OnClickBtnHint();
    void Hint();
    // The hint picture for the running task: the first whose threshold lies above the task index.
    int GetIndexTutSprite() const;
    void OnClickBtnAddTime();
    void OnRewardAddTime();
    void OnClickBtnWin();
    void OnClickBtnLose();
};

}  // namespace Quillo::Moravind
