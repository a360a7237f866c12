/*
 * Switches the classic mode between the theme menu, the game screen and the lose screen. Start
 * files the listed screens by object name, and ShowScreen turns on the one asked for and the rest
 * off. OnLose leads to the lose screen after a one-second delay.
 */
#include "minigames/board_arcade/onet/classic/UIManager.h"

#include "minigames/board_arcade/onet/AudioManager.h"
#include "minigames/board_arcade/onet/Board.h"
#include "minigames/board_arcade/onet/CoreBars.h"
#include "minigames/board_arcade/onet/UIChooseThemeOnet.h"
#include "minigames/board_arcade/onet/classic/GameManager.h"
#include "services/analytics/SDKManager.h"

namespace OnetPuzzleClassic::SamoLD {

void UIManager::Awake() {
    RegisterInvokable("DisplayUILose", [this] { DisplayUILose(); });
}

void UIManager::Start() {
    // The map is filled here, so ShowScreen finds no screens before Start. Of two objects with the
    // same name, the later one stays.
    for (const auto& element : uiElements)
        if (engine::SceneObject* o = element.get()) uiDictionary[o->name()] = o;
}

void UIManager::OnEnable() {
    if (GameManager* gm = gameManager.get()) lose_ = gm->OnLose.Add([this] { ShowGameOverScreen(); });
}

void UIManager::OnDisable() {
    if (GameManager* gm = gameManager.get()) gm->OnLose.Remove(lose_);
}

void UIManager::ShowGameUI() {
    ShowScreen("Game");
    ChangeRenderMode(engine::RenderMode::ScreenSpaceCamera);
    Onet::CoreBars::ButtonClick();
    if (Onet::UIChooseThemeOnet* menu = startMenu.get()) menu->Show(false, true);
    Onet::CoreBars::RefreshInGameNormal();
}

void UIManager::ShowMainMenu() {
    if (Onet::UIChooseThemeOnet* menu = startMenu.get()) {
        menu->gameObject()->SetActive(true);
        menu->Show(true, true);
    }
    GameManager* gm = gameManager.get();
    // Read before the state changes below, or the quit would go unreported.
    bool wasPlaying = gm && gm->gameState == Onet::GameState::Playing;
    if (gm) {
        // Drops a queued win, interstitial, next level or score screen, which would otherwise go
        // off over the menu. The state leaves Playing before the board is cleared, so an empty
        // board cannot be taken for a win.
        gm->CancelInvoke();
        gm->gameState = Onet::GameState::MainMenu;
    }
    ChangeRenderMode(engine::RenderMode::ScreenSpaceOverlay);
    ShowScreen("Menu");
    if (gm)
        if (Onet::Board* b = gm->board.get()) b->ClearBoard();
    Onet::CoreBars::ShowInGameNormal(true);
    if (Onet::AudioManager* audio = Onet::AudioManager::Instance()) audio->StopMusic();
    if (wasPlaying)
        if (Pelican::SDKManager* sdk = Pelican::SDKManager::Instance()) sdk->QuitLevelEvent(1, false);
}

// A name with no match hides every registered screen.
void UIManager::ShowScreen(const std::string& screenName) {
    if (Onet::AudioManager* audio = Onet::AudioManager::Instance()) audio->PlayButtonSound();
    for (auto& [name, screen] : uiDictionary)
        if (engine::SceneObject* o = screen.get()) o->SetActive(name == screenName);
}

void UIManager::ShowPauseScreen() {
    ShowScreen("Pause");
    ChangeRenderMode(engine::RenderMode::ScreenSpaceOverlay);
}

void UIManager::ShowGameOverScreen() {
    ChangeRenderMode(engine::RenderMode::ScreenSpaceOverlay);
    Invoke("DisplayUILose", 1.0f);
}

void UIManager::DisplayUILose() {
    Onet::CoreBars::ShowInGameNormal(false);
    if (GameManager* gm = gameManager.get()) gm->ShowLoseScreen();
}

void UIManager::ChangeRenderMode(engine::RenderMode mode) {
    engine::Canvas* c = canvas.get();
    if (!c) return;
    // Kept and put back so that changing the mode cannot alter the canvas's place in the drawing
    // order.
    int order = c->sortingOrder;
    c->setRenderMode(mode);
    c->sortingOrder = order;
}

}  // namespace OnetPuzzleClassic::SamoLD
