#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class SceneObject;
}
class UIGameWin;
class UILoseNormal;
namespace Minigame::Moravinth {
class TutManager;
}

namespace Quillo::Moravind {

class ItemChooseList;
class LoadingAnim;
class UiMoravindIngame;
class UiSelectLevel;
class UiSetting;
class UiTimesUp;
class UiUnlockLevel;

// Holds the collection's screens and the menu background behind the level select.
class UiBrain : public engine::Component {
public:
    static UiBrain* Instance() { return instance_; }

    engine::Ref<LoadingAnim> uiLoadingWithAnim;
    engine::Ref<engine::SceneObject> menuBackground;
    engine::Ref<UILoseNormal> uiLose;
    engine::Ref<UIGameWin> uiWin;
    engine::Ref<UiUnlockLevel> uiUnlockLevel;
    engine::Ref<UiTimesUp> uiTimesUp;
    engine::Ref<UiMoravindIngame> uiMoravindIngame;
    engine::Ref<::Minigame::Moravinth::TutManager> uiTut;
    engine::Ref<UiSetting> uiSetting;
    engine::Ref<UiSelectLevel> uiSelectLevel;
    // Runs each time the menu background is shown again (the select refreshes its locks and stars).
    std::function<void()> onMenuShown;

    void OpenLoadingWithAnim(const std::function<void()>& onAnimFinished);
    void CloseLoadingWithAnim(const std::function<void()>& onAnimFinished);
    void ToggleMenuBackground(bool isOn);

    void Awake() override { instance_ = this; }
    void OnDestroy() override {
        if (instance_ == this) instance_ = nullptr;
    }

private:
    static inline UiBrain* instance_ = nullptr;
};

}  // namespace Quillo::Moravind
