/*
 * Switches the level mode between menu, play and loss by activating scene objects and setting the
 * manager's state. The start button opens the game screen and, after a short delay, StartGame has
 * the manager load the board. The manager's lose event leads, also after a delay, to the shared
 * lose screen. Both delayed steps can be overtaken by a return to the menu, and each is guarded
 * against it in its own way.
 */
#include "minigames/board_arcade/onet/puzzle/UIManager.h"

#include "core/game/GameManager.h"
#include "core/ui/UILoseNormal.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "minigames/board_arcade/onet/AudioManager.h"
#include "minigames/board_arcade/onet/CoreBars.h"
#include "minigames/board_arcade/onet/UIChooseThemeOnet.h"
#include "minigames/board_arcade/onet/puzzle/GameManager.h"
#include "services/analytics/SDKManager.h"

namespace OnetPuzzle::SamoLD {

void UIManager::Awake() {
    // Screens are looked up by object name, so names must differ: of two equal ones only the later
    // stays in the map.
    for (const auto& element : uiElements)
        if (engine::SceneObject* o = element.get()) uiDictionary[o->name()] = o;
    // Invoke and CancelInvoke find these methods by string, so the names here must match those
    // calls exactly.
    RegisterInvokable("StartGame", [this] { StartGame(); });
    RegisterInvokable("DisplayLoseUI", [this] { DisplayLoseUI(); });
}

void UIManager::OnEnable() {
    if (GameManager* gm = gameManager.get()) lose_ = gm->OnLose.Add([this] { ShowGameOverScreen(); });
}

void UIManager::OnDisable() {
    if (GameManager* gm = gameManager.get()) gm->OnLose.Remove(lose_);
}

void UIManager::Start() {
    Pelican::GameManager* core = Pelican::GameManager::Instance();
    if (!core || core->isPlaying == 0) ShowMainMenu(false);
    if (engine::Button* b = startButton.get()) b->onClick.AddListener([this] { StartButton(); });
}

void UIManager::ShowMainMenu(bool homebuttonClick) {
    // Going home within the half second after the start button was pressed must drop the pending
    // start, or a level would begin behind the menu.
    CancelInvoke("StartGame");
    if (Onet::UIChooseThemeOnet* menu = startMenu.get()) {
        menu->gameObject()->SetActive(true);
        menu->Show(true, true);
    }
    GameManager* gm = gameManager.get();
    // Read before the state is overwritten below, because the quit event at the end is sent only
    // when the home button interrupts a level in play.
    bool wasPlaying = gm && gm->gameState == Onet::GameState::Playing;
    if (gm) gm->gameState = Onet::GameState::MainMenu;
    ChangeRenderMode(engine::RenderMode::ScreenSpaceOverlay);
    ShowScreen("Menu");
    if (engine::SceneObject* booster = boosterGameUI.get()) booster->SetActive(false);
    if (engine::SceneObject* top = topGameUI.get()) top->SetActive(false);
    if (gm) gm->ClearBoard();
    Onet::CoreBars::ShowInGameNormal(true);
    if (homebuttonClick && wasPlaying)
        if (Pelican::SDKManager* sdk = Pelican::SDKManager::Instance())
            sdk->QuitLevelEvent(gm->SavedLevel(), true);
}

void UIManager::ShowGameUI(bool isSkip) {
    ShowScreen("Game");
    if (engine::SceneObject* booster = boosterGameUI.get()) {
        booster->SetActive(true);
        // HideBoosterGameUI leaves the bar at y = -1000, so activating it is not enough; its
        // height is put back to 0 and its x is kept.
        if (auto* rect = booster->GetComponent<engine::RectTransform>()) {
            engine::Vector2 p = rect->anchoredPosition();
            rect->setAnchoredPosition({p.x, 0.0f});
        }
    }
    if (engine::SceneObject* top = topGameUI.get()) top->SetActive(true);
    ChangeRenderMode(engine::RenderMode::ScreenSpaceCamera);
    if (!isSkip) Onet::CoreBars::ButtonClick();
    if (Onet::UIChooseThemeOnet* menu = startMenu.get()) menu->Show(false, true);
    Onet::CoreBars::RefreshInGameNormal();
    if (isSkip)
        StartGame();
    else
        Invoke("StartGame", 0.5f);
}

void UIManager::StartGame() {
    if (GameManager* gm = gameManager.get()) gm->RetryLevel();
    if (Onet::AudioManager* audio = Onet::AudioManager::Instance()) audio->PlayBackgroundMusic();
}

void UIManager::ShowScreen(const std::string& screenName) {
    if (Onet::AudioManager* audio = Onet::AudioManager::Instance()) audio->PlayButtonSound();
    // Only the exact name is switched on. A name that is not in the map therefore turns every
    // registered screen off.
    for (auto& [name, screen] : uiDictionary)
        if (engine::SceneObject* o = screen.get()) o->SetActive(name == screenName);
}

void UIManager::ShowPauseScreen() {
    ShowScreen("Pause");
    ChangeRenderMode(engine::RenderMode::ScreenSpaceOverlay);
}

void UIManager::ShowGameOverScreen() {
    ChangeRenderMode(engine::RenderMode::ScreenSpaceOverlay);
    Invoke("DisplayLoseUI", 1.0f);
}

void UIManager::DisplayLoseUI() {
    GameManager* gm = gameManager.get();
    // ShowMainMenu does not cancel this delayed call, so a player who went home during the
    // one-second wait is caught here by the state.
    if (gm && gm->gameState == Onet::GameState::MainMenu) return;
    Onet::CoreBars::ShowInGameNormal(false);
    if (UILoseNormal* lose = loseUI.get()) lose->Show(true);
}

void UIManager::EndGame() {
    if (engine::SceneObject* top = topGameUI.get()) top->SetActive(false);
}

void UIManager::HideBoosterGameUI() {
    engine::SceneObject* booster = boosterGameUI.get();
    if (!booster) return;
    auto* rect = booster->GetComponent<engine::RectTransform>();
    if (!rect) {
        booster->SetActive(false);
        return;
    }
    // The object may be destroyed while the quarter-second slide runs, so the callback holds a Ref
    // and tests it instead of using the raw pointer.
    engine::Ref<engine::SceneObject> ref(booster);
    engine::Tweens::DOAnchorPosY(rect, -1000.0f, 0.25f).SetEase(engine::Ease::InQuad).OnComplete([ref] {
        if (ref) ref->SetActive(false);
    });
}

void UIManager::ChangeRenderMode(engine::RenderMode mode) {
    engine::Canvas* c = canvas.get();
    if (!c) return;
    // The sorting order is carried across the switch, so the canvas keeps its place among the
    // others whatever the mode change does to it.
    int order = c->sortingOrder;
    c->setRenderMode(mode);
    c->sortingOrder = order;
}

}  // namespace OnetPuzzle::SamoLD
