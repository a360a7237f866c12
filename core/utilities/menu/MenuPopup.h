#pragma once

#include <functional>

#include "core/ui/UICanvas.h"
#include "engine/core/Event.h"
#include "engine/scene/Object.h"

namespace engine {
class Button;
class SceneObject;
}  // namespace engine

// The start popup of a microphone minigame: the start button asks for the record-audio permission and
// starts the game once it is granted. After a denial the popup stays open with its warning.
class MenuPopup : public UICanvas {
public:
    engine::Ref<engine::Button> startButton;
    engine::Ref<engine::SceneObject> textWarningNoMic;
    engine::Event<> startAction;
    std::function<void()> permissionDeniedAction;
    bool isNotSoundBtn = false;

    void Start() override;
    void OnDestroy() override;

    void OnStartButtonClicked();
    void CheckAndRequestPermission();
    void StartGame();
    void Hide();

private:
    void ShowWarning(bool shown);
    void Denied();
};
