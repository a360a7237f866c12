#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

class UIGameWin;

namespace engine {
class Button;
class SceneObject;
class Text;
}  // namespace engine

namespace Minigame::KirPA {

class AnimalSoundGauge;
class AnimalSoundThemeSelect;

// The runner's screen: level label, start and back buttons, the microphone warning, the gauge, the theme
// offer and the shared win screen.
class AnimalSoundUIControl : public engine::Component {
public:
    engine::Ref<engine::Button> backBtn;
    engine::Ref<engine::Button> startBtn;
    engine::Ref<UIGameWin> uiWin;
    engine::Ref<engine::Text> levelDisplay;
    engine::Ref<engine::SceneObject> warningMessage;
    engine::Ref<AnimalSoundGauge> soundGauge;
    engine::Ref<AnimalSoundThemeSelect> themeSelect;
    engine::Ref<engine::SceneObject> objBtnCamera;

    // Binds the buttons and hides the gauge.
    void Bind();
    void StartGame();
    void OnClickBtnBackChoose();
    void SetLevel(int level);
    void EndVisual();
    void SwitchIngame();
    void ShowWarning(bool show);
    void ShowUIWin();
};

}  // namespace Minigame::KirPA
