/*
 * Sets the level label once at start and turns the manager's win event into the win screen. The
 * handler hides the in-game bars, plays the reward sound and calls WinGame at once, while the
 * shared screen waits for the delayed DisplayWinUI. The subscription lasts as long as the
 * component is enabled.
 */
#include "minigames/board_arcade/onet/puzzle/GameUI.h"

#include "core/ui/UIGameWin.h"
#include "engine/core/Saturate.h"
#include "engine/ui/Text.h"
#include "minigames/board_arcade/onet/AudioManager.h"
#include "minigames/board_arcade/onet/CoreBars.h"
#include "minigames/board_arcade/onet/puzzle/GameManager.h"

namespace OnetPuzzle::SamoLD {

void GameUI::Awake() {
    RegisterInvokable("DisplayWinUI", [this] { DisplayWinUI(); });
}

void GameUI::OnEnable() {
    if (GameManager* gm = gameManager.get()) win_ = gm->OnWin.Add([this] { ShowWinScreen(); });
}

void GameUI::OnDisable() {
    if (GameManager* gm = gameManager.get()) gm->OnWin.Remove(win_);
}

void GameUI::Start() {
    // currentLevel counts from zero, so 0 reads LEVEL 1; the saturating add keeps the largest int
    // from overflowing.
    if (GameManager* gm = gameManager.get())
        if (engine::Text* t = levelText.get())
            t->setText("LEVEL " + std::to_string(engine::AddSaturated(gm->currentLevel, 1)));
}

void GameUI::ShowWinScreen() {
    Onet::CoreBars::ShowInGameNormal(false);
    if (Onet::AudioManager* audio = Onet::AudioManager::Instance()) audio->PlayRewardSound();
    if (GameManager* gm = gameManager.get()) gm->WinGame();
    Invoke("DisplayWinUI", kWinScreenDelay);
}

void GameUI::DisplayWinUI() {
    Onet::CoreBars::HideEmoji();
    if (UIGameWin* win = winUI.get()) win->Show(true, true);
}

}  // namespace OnetPuzzle::SamoLD
