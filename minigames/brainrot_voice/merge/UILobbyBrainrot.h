#pragma once

#include "core/ui/UICanvas.h"

namespace engine {
class Button;
class SceneObject;
class Text;
}  // namespace engine

namespace Minigame::MergeBrainrot {

// The brainrot merge lobby: new game, continue the saved board, the shop and the best score; the game's
// back button returns here with the board kept in the scene.
class UILobbyBrainrot : public UICanvas {
public:
    engine::Ref<engine::Button> newGameButton;
    engine::Ref<engine::Button> continueButton;
    engine::Ref<engine::Button> shopButton;
    engine::Ref<engine::Text> txtHighscore;
    engine::Ref<engine::SceneObject> themeLen;
    engine::Ref<engine::SceneObject> themeNormal;
    engine::Ref<engine::SceneObject> objShopTut;
    engine::Ref<engine::Button> btnBack;
    bool isJoinInGame = false;

    engine::SceneObject* ThemeLen() const { return themeLen.get(); }
    engine::SceneObject* ThemeNormal() const { return themeNormal.get(); }

    bool ClosesOnBack() const override { return false; }
    void Init();
    void CheckHighscore();
    void OnNewGame();
    void OnContinue();
    void OnShop();
    void OnBack();

    // Binds the buttons (the back button lives outside the lobby, so the scene binds it before the lobby
    // is first shown).
    void Bind();

    void Start() override;

private:
    bool bound_ = false;
};

}  // namespace Minigame::MergeBrainrot
