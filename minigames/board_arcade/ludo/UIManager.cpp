/*
 * Switches between the seat menu and the play area and starts or abandons a game. The state of the
 * game lives in the game manager: StartGame reads the chosen seats from it and opens the first
 * turn, and Home clears the turn markers and pieces again. Update keeps the start button in step
 * with the number of seats taken.
 */
#include "minigames/board_arcade/ludo/UIManager.h"

#include "core/sound/SoundManager.h"
#include "engine/core/Engine.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "minigames/board_arcade/ludo/GameManager.h"
#include "minigames/board_arcade/ludo/LudoColor.h"
#include "minigames/board_arcade/ludo/RolingDice.h"
#include "services/analytics/SDKManager.h"

namespace Ludo::SamoLD {

namespace {

void ButtonSound() {
    if (Pelican::SoundManager* sound = Pelican::SoundManager::Instance()) sound->PlaySoundButton();
}

}  // namespace

void LosePopup::Start() {
    UICanvas::Start();
    Show(true, true);
}

void UIManager::Awake() {
    Instance = this;
}

void UIManager::OnDestroy() {
    // Only the registered instance clears the reference, so destroying another one leaves it
    // intact.
    if (Instance.get() == this) Instance.reset();
}

void UIManager::Update() {
    GameManager* gm = GameManager::instance.get();
    // A game needs at least two seats: one person and one computer make 2 and enable the button, a
    // single seat does not.
    if (startButton && gm) startButton->setInteractable(gm->totalPlayerCanPlay + gm->totalBotCanPlay > 1);
}

void UIManager::StartGame() {
    GameManager* gm = GameManager::instance.get();
    if (!gm) return;
    ButtonSound();
    if (Gameplay) Gameplay->SetActive(true);
    if (GameplayBar) GameplayBar->SetActive(true);
    for (int i = 0; i < kColorCount; ++i) {
        bool seated = gm->playerTypes[static_cast<size_t>(i)] != PlayerType::Null;
        if (i < static_cast<int>(gm->homeObjects.size()) && gm->homeObjects[static_cast<size_t>(i)])
            gm->homeObjects[static_cast<size_t>(i)]->SetActive(seated);
    }
    // The first seat in colour order that is not empty begins, and the loop ends there. If colour
    // 0 is Null and colour 1 is Computer, colour 1 opens the game.
    for (int i = 0; i < kColorCount; ++i) {
        if (gm->playerTypes[static_cast<size_t>(i)] == PlayerType::Null) continue;
        if (engine::SceneObject* arrow = gm->arrowYourTurn[static_cast<size_t>(i)].get())
            arrow->SetActive(true);
        RolingDice* dice = gm->rolingDiceList[static_cast<size_t>(i)].get();
        gm->rolingDice = dice;
        if (gm->playerTypes[static_cast<size_t>(i)] == PlayerType::Player) gm->CheckTimeTutTap(i);
        if (dice && dice->diceCollider) dice->diceCollider->setEnabled(true);
        if (gm->playerTypes[static_cast<size_t>(i)] == PlayerType::Computer) {
            // Taps are locked while a computer seat waits for its delayed roll.
            gm->blockInput = true;
            gm->Invoke("Role", GameManager::kComputerRollDelay);
        }
        break;
    }
    if (MenuPanel) MenuPanel->Show(false, false);
    if (Pelican::SDKManager* sdk = Pelican::SDKManager::Instance())
        sdk->StartLevelEvent(GameManager::kEventLevel, false);
}

void UIManager::Home() {
    GameManager* gm = GameManager::instance.get();
    if (Gameplay) Gameplay->SetActive(false);
    if (GameplayBar) GameplayBar->SetActive(false);
    ButtonSound();
    if (gm) {
        // Any colour may be on turn when the player leaves, so the markers and die colliders of
        // all of them are switched off.
        for (auto& arrow : gm->arrowYourTurn)
            if (arrow) arrow->SetActive(false);
        for (auto& hint : gm->tapHandYourTurn)
            if (hint) hint->SetActive(false);
        for (auto& dice : gm->rolingDiceList)
            if (dice && dice->diceCollider) dice->diceCollider->setEnabled(false);
        gm->ResetAllPlayerPices();
        // A computer's turn may have left input locked, which would carry over into the next game.
        gm->blockInput = false;
    }
    isFirstTurn = false;
    if (MenuPanel) MenuPanel->Show(true, true);
    ButtonSound();
    if (Pelican::SDKManager* sdk = Pelican::SDKManager::Instance())
        sdk->QuitLevelEvent(GameManager::kEventLevel, 0);
}

void UIManager::ExitGame() {
    engine().Quit();
}

engine::Routine UIManager::PlayGame() {
    co_await engine::WaitSeconds(0.5f);
}

}  // namespace Ludo::SamoLD
