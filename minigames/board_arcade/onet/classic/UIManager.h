#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"

namespace Onet {
class UIChooseThemeOnet;
}

namespace OnetPuzzleClassic::SamoLD {

class GameManager;

// The classic mode's screen switcher: the theme menu with the best score, the game screen, and the score
// lose screen after a time-out.
class UIManager : public engine::Component {
public:
    engine::Ref<GameManager> gameManager;
    std::vector<engine::Ref<engine::SceneObject>> uiElements;
    std::map<std::string, engine::Ref<engine::SceneObject>> uiDictionary;
    engine::Ref<engine::Canvas> canvas;
    engine::Ref<Onet::UIChooseThemeOnet> startMenu;

    void ShowGameUI();
    void ShowMainMenu();
    void ShowScreen(const std::string& screenName);
    void ShowPauseScreen();
    void ShowWinScreen() { ShowScreen("Win"); }
    void ShowGameOverScreen();
    void DisplayUILose();
    void ChangeRenderMode(engine::RenderMode mode);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    engine::Event<>::Token lose_ = 0;
};

}  // namespace OnetPuzzleClassic::SamoLD
