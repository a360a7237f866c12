#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

class CanvasSwitchRenderMode;
class UIGameWin;
class UILoseNormal;

namespace Minigame::DogWoof {

class UIIngame;

// The dog woof screens: the play screen and the shared end screens, and the canvas switch the win uses.
class UIBrain : public engine::Component {
public:
    static inline engine::Ref<UIBrain> Instance;

    engine::Ref<UIIngame> uiIngame;
    engine::Ref<UILoseNormal> uILoseNormal;
    engine::Ref<UIGameWin> uIGameWin;
    engine::Ref<CanvasSwitchRenderMode> canvasSwitchRenderMode;

    // The play screen of the scene's brain, or null.
    static UIIngame* Ingame();

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Minigame::DogWoof
