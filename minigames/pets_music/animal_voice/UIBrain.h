#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Button;
class SceneObject;
class Text;
}  // namespace engine
class BtnCamera;
class CanvasSwitchRenderMode;
class UIGameWin;

namespace Minigame::AnimalVoice {

class UIIngame;

// The animal voice screens: the lobby with its level label, camera and play buttons, the in-game row and
// the win screen. One per scene; a second copy removes its own object.
class UIBrain : public engine::Component {
public:
    static UIBrain* Instance;

    engine::Ref<UIGameWin> uiWin;
    engine::Ref<UIIngame> uiIngame;
    engine::Ref<BtnCamera> btnCamera;
    engine::Ref<engine::Button> btnPlay;
    engine::Ref<CanvasSwitchRenderMode> canvasSwitchRenderMode;
    engine::Ref<engine::Text> textLevel;
    engine::Ref<engine::SceneObject> objLobby;

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Minigame::AnimalVoice
