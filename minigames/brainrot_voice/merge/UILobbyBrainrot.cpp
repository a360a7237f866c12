/*
 * Moves the player between the lobby and the board. New Game clears the old board and its data
 * before setting up, whereas Continue either returns to the board still in the scene or rebuilds
 * it from stored data; both then show the game UI and hide the lobby. Back stores an unfinished
 * board and brings the lobby up again. The flag isJoinInGame tells the two kinds of Continue apart
 * and is set once a game has been entered.
 */
#include "minigames/brainrot_voice/merge/UILobbyBrainrot.h"

#include "core/game/GameManager.h"
#include "core/sound/SoundManager.h"
#include "core/ui/UIInGameNormal.h"
#include "core/ui/UiController.h"
#include "core/utilities/level/LevelControl.h"
#include "engine/core/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "minigames/brainrot_voice/merge/BrainrotMergeManager.h"
#include "minigames/brainrot_voice/merge/FruitsManager.h"
#include "minigames/brainrot_voice/merge/ShopBrainrot.h"
#include "services/analytics/SDKManager.h"

namespace Minigame::MergeBrainrot {

namespace {

constexpr const char* kShopTutKey = "tut_merge_brainrot_tut";

FruitsManager* Fruits() {
    return FruitsManager::Ins.get();
}

// Walks from the game manager to the normal in-game bar and gives null if a link on the way is
// missing.
UIInGameNormal* NormalBar() {
    Pelican::GameManager* gm = Pelican::GameManager::Instance();
    Pelican::UI::UiController* ui = gm ? gm->UiController() : nullptr;
    return ui ? ui->uiInGameNormal.get() : nullptr;
}

}  // namespace

void UILobbyBrainrot::Start() {
    Bind();
}

void UILobbyBrainrot::Bind() {
    // Both the scene and Start may call this, and the guard keeps each button at one listener.
    if (bound_) return;
    bound_ = true;
    if (newGameButton) newGameButton->onClick.AddListener([this] { OnNewGame(); });
    if (continueButton) continueButton->onClick.AddListener([this] { OnContinue(); });
    if (shopButton) shopButton->onClick.AddListener([this] { OnShop(); });
    if (btnBack) btnBack->onClick.AddListener([this] { OnBack(); });
}

void UILobbyBrainrot::Init() {
    FruitsManager* gm = Fruits();
    if (!gm) return;
    // Until a game has been entered, Continue is clickable only if the value stored under CountKey
    // isn't 0. After that the button is left as it is, since the board in the scene can be
    // resumed.
    if (!isJoinInGame && continueButton)
        continueButton->setInteractable(engine().prefs().GetInt(gm->CountKey(), 0) != 0);
    CheckHighscore();
    // The shop hint stays visible until OnShop stores 1 under its key.
    if (gm->IsBrainrot() && objShopTut) objShopTut->SetActive(engine().prefs().GetInt(kShopTutKey, 0) != 1);
}

void UILobbyBrainrot::CheckHighscore() {
    FruitsManager* gm = Fruits();
    if (gm && txtHighscore) txtHighscore->setText(std::to_string(gm->GetNumScore()));
}

// The order matters: the old pieces and data are cleared before the init calls, and the state
// flags are reset before StartGame. Without a FruitsManager nothing happens beyond the click
// sound.
void UILobbyBrainrot::OnNewGame() {
    Pelican::SoundManager::PlayClick();
    FruitsManager* gm = Fruits();
    BrainrotMergeManager* themes = BrainrotMergeManager::Ins.get();
    if (!gm) return;
    isJoinInGame = true;
    // Runs ahead of the IsBrainrot test below, so a theme change is settled before the matching
    // data is initialised.
    if (themes) themes->CheckChangeThemeNow();
    gm->DestroyAll();
    gm->ResetData();
    if (gm->IsBrainrot())
        gm->InitDataBrainrot();
    else
        gm->InitDataFruit();
    if (gm->levelControl) {
        gm->levelControl->SetNextLevel();
        gm->levelControl->Init();
    }
    // A new game: the scene's earlier game is over and its saved state is gone.
    gm->isDoneGame = false;
    // Clears the revive mark left by the previous game.
    gm->isRevive = false;
    gm->isTouchBtnReset = false;
    gm->SetNewLevel();
    gm->StartGame();
    gm->ChangeFruitNext();
    gm->CheckTxtScore();
    if (themes) themes->ShowUIIngame();
    Show(false, true);
}

void UILobbyBrainrot::OnContinue() {
    Pelican::SoundManager::PlayClick();
    FruitsManager* gm = Fruits();
    BrainrotMergeManager* themes = BrainrotMergeManager::Ins.get();
    if (!gm) return;
    // The board is still in the scene, so only the theme is brought up to date and the start is
    // logged; initialising again would disturb the running game.
    if (isJoinInGame) {
        if (themes) themes->ChangeThemeNow();
        if (Pelican::SDKManager* sdk = Pelican::SDKManager::Instance())
            sdk->LogStartWithTheme(gm->EventLevel(), gm->Label(), gm->ThemeName());
    } else {
        // First entry through Continue: the same setup as a new game, but without DestroyAll,
        // ResetData and the level advance, so the stored progress is kept.
        isJoinInGame = true;
        if (themes) themes->CheckChangeThemeNow();
        if (gm->IsBrainrot())
            gm->InitDataBrainrot();
        else
            gm->InitDataFruit();
        gm->SetNewLevel();
        gm->StartGame();
        gm->ChangeFruitNext();
        gm->CheckTxtScore();
    }
    if (themes) themes->ShowUIIngame();
    Show(false, true);
}

void UILobbyBrainrot::OnShop() {
    Pelican::SoundManager::PlayClick();
    BrainrotMergeManager* themes = BrainrotMergeManager::Ins.get();
    if (themes && themes->shopPanel) themes->shopPanel->Show();
    FruitsManager* gm = Fruits();
    // The hint is marked as seen only if it was showing, so opening the shop from a fruit board
    // doesn't use it up.
    if (gm && gm->IsBrainrot() && objShopTut && objShopTut->activeSelf()) {
        objShopTut->SetActive(false);
        engine().prefs().SetInt(kShopTutKey, 1);
    }
}

void UILobbyBrainrot::OnBack() {
    FruitsManager* gm = Fruits();
    if (!gm) return;
    // A finished game is not saved here, so Back doesn't store it as a board to continue.
    if (gm->CanSave() && !gm->isDoneGame) gm->SavePostion();
    if (UIInGameNormal* bar = NormalBar()) bar->Show(true, true);
    Pelican::SoundManager::PlayClick();
    Show(true, true);
    // Refreshed because the score may have changed while the lobby was hidden.
    CheckHighscore();
    if (btnBack) btnBack->gameObject()->SetActive(false);
    gm->HideUIIngame();
    // Logged for each return to the lobby, with the theme name added for brainrot boards.
    if (Pelican::SDKManager* sdk = Pelican::SDKManager::Instance()) {
        if (gm->IsBrainrot())
            sdk->LogQuitAWithTheme(gm->EventLevel(), gm->Label(), gm->ThemeName());
        else
            sdk->QuitLevelEvent(gm->EventLevel(), gm->Label());
    }
}

}  // namespace Minigame::MergeBrainrot
