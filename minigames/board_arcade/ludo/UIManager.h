#pragma once

#include "core/ui/UICanvas.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Button;
class SceneObject;
}  // namespace engine

namespace Ludo::SamoLD {

// The seat menu: shown with its animation when the scene starts.
class LosePopup : public UICanvas {
public:
    void Start() override;
};

// The ludo screens: the seat menu and the play area.
class UIManager : public engine::Component {
public:
    static inline engine::Ref<UIManager> Instance;

    engine::Ref<LosePopup> MenuPanel;
    engine::Ref<engine::SceneObject> Gameplay;
    // The play area's own controls on the canvas.
    engine::Ref<engine::SceneObject> GameplayBar;
    engine::Ref<engine::Button> startButton;
    engine::Ref<engine::Button> homeButton;
    bool isFirstTurn = false;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    void StartGame();
    void Home();
    // Closes the application.
    void ExitGame();
    // Only waits half a second.
    engine::Routine PlayGame();
};

}  // namespace Ludo::SamoLD
