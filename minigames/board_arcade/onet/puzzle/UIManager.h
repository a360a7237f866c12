/*
 * Declares the component that shows and hides the level mode's screens. Its references are filled
 * in from outside before Awake and OnEnable use them, and a null one is skipped. StartButton leads
 * through ShowGameUI to StartGame, while a lost level goes from ShowGameOverScreen to
 * DisplayLoseUI.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"

namespace engine {
class Button;
}
class UILoseNormal;
namespace Onet {
class UIChooseThemeOnet;
}

namespace OnetPuzzle::SamoLD {

class GameManager;

// The level mode's screen switcher: the theme menu, the game screen with its bars, and the lose screen.
class UIManager : public engine::Component {
public:
    engine::Ref<GameManager> gameManager;
    std::vector<engine::Ref<engine::SceneObject>> uiElements;
    // Filled once in Awake from uiElements; a screen added to that list later is not seen by
    // ShowScreen.
    std::map<std::string, engine::Ref<engine::SceneObject>> uiDictionary;
    engine::Ref<engine::Canvas> canvas;
    engine::Ref<UILoseNormal> loseUI;
    engine::Ref<Onet::UIChooseThemeOnet> startMenu;
    engine::Ref<engine::Button> startButton;
    engine::Ref<engine::SceneObject> topGameUI;
    engine::Ref<engine::SceneObject> boosterGameUI;

    void ShowMainMenu(bool homebuttonClick);
    void StartButton() { ShowGameUI(false); }
    void ShowGameUI(bool isSkip);
    void StartGame();
    void ShowScreen(const std::string& screenName);
    void ShowPauseScreen();
    void ShowWinScreen() { ShowScreen("Win"); }
    void ShowGameOverScreen();
    void DisplayLoseUI();
    void EndGame();
    void HideBoosterGameUI();
    void ChangeRenderMode(engine::RenderMode mode);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    // Identifies the OnLose handler added in OnEnable, so that OnDisable removes that one.
    engine::Event<>::Token lose_ = 0;
};

}  // namespace OnetPuzzle::SamoLD
