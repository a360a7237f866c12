/*
 * Runs the play screen: the title, the hint counter, the navigation buttons and the popups over
 * the board. Enabling the window refreshes its labels from GameManager and switches the board
 * object on; disabling it switches the board off, closes the win popup and ends the hint pulse.
 * The board is reached through OneLineGameplayControl::instance, which may be null. Hint counts
 * are kept in GameDefine by pack type, with amountHints as the working copy, and
 * GameManager::gameState tells whether play is running or paused. Enabling PopupWin records the
 * win, and its Next starts the following level.
 */
#include "minigames/tap_timing/one_stroke/PlayWindow.h"

#include "core/data/SaveStep.h"
#include "core/kits/ScreenAds.h"
#include "core/sound/SoundManager.h"
#include "core/ui/UIInGameNormal.h"
#include "core/ui/UiController.h"
#include "engine/core/Saturate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "minigames/tap_timing/one_stroke/GameDefine.h"
#include "minigames/tap_timing/one_stroke/GameManager.h"
#include "minigames/tap_timing/one_stroke/OneLineGameplayControl.h"
#include "minigames/tap_timing/one_stroke/WindowManager.h"
#include "services/analytics/SDKManager.h"

namespace OnelineGame {

GW_GAME_PLAY* GW_GAME_PLAY::instance = nullptr;

namespace {

void ButtonSound() {
    if (Pelican::SoundManager* sound = Pelican::SoundManager::Instance()) sound->PlaySoundButton();
}

void Show(const engine::Ref<engine::Button>& button, bool shown) {
    if (button) button->gameObject()->SetActive(shown);
}

}  // namespace

void GW_GAME_PLAY::Awake() {
    instance = this;
}

// Clears the pointer only if it still names this window, so a window destroyed late does not wipe
// out the instance set by a newer one's Awake.
void GW_GAME_PLAY::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void GW_GAME_PLAY::OnEnable() {
    InitInfo();
    if (OneLineGameplay) OneLineGameplay->SetActive(true);
}

// Closing the win popup here keeps it from still being open when the window is enabled again.
void GW_GAME_PLAY::OnDisable() {
    if (OneLineGameplay) OneLineGameplay->SetActive(false);
    if (popupWin) popupWin->gameObject()->SetActive(false);
    PauseTweenHints();
}

void GW_GAME_PLAY::InitInfo() {
    GameManager& state = GameManager::Of(engine());
    if (tGamePackAndLevel) tGamePackAndLevel->setText("LEVEL " + std::to_string(state.currentLevel));
    if (tPackName) tPackName->setText(state.currentPackName);
    SetupHints();
}

// Re-reads the count for the current pack and shows either the counter or the video icon, not
// both. Without a GameDefine the count is 0, so the video icon is shown.
void GW_GAME_PLAY::SetupHints() {
    GameManager& state = GameManager::Of(engine());
    GameDefine* define = GameDefine::instance;
    amountHints = define ? define->GetAmountHint(state.currentPackType) : 0;
    bool left = amountHints > 0;
    if (objAmountHint) objAmountHint->SetActive(left);
    if (txtAmountHint) txtAmountHint->setText(std::to_string(amountHints));
    if (iconVideoHint) iconVideoHint->SetActive(!left);
}

// Spends a stored hint if there is one, otherwise offers a reward ad. With 3 hints left the board
// gets its hint, 2 is written back to GameDefine and SetupHints shows 2; with 0 nothing is
// subtracted and the hint comes from OnRewardHints.
void GW_GAME_PLAY::ShowHintPoupup() {
    GameManager& state = GameManager::Of(engine());
    // A hint only helps a board in play (or paused under a popup); after the solve it would solve it again.
    if (state.gameState != GameState::PLAYING && state.gameState != GameState::PAUSING) return;
    if (amountHints <= 0) {
        engine::Ref<GW_GAME_PLAY> self = this;
        ScreenAds::Reward(
            [self] {
                // The callback can run long after this call returns, so the window is tested
                // before it is used.
                if (self) self->OnRewardHints();
            },
            kVideoHint);
    } else {
        Hint();
        amountHints -= 1;
        if (state.gameState == GameState::PAUSING) state.gameState = GameState::PLAYING;
        if (GameDefine* define = GameDefine::instance)
            define->SetAmountHint(state.currentPackType, amountHints);
    }
    SetupHints();
}

void GW_GAME_PLAY::Hint() {
    ButtonSound();
    if (OneLineGameplayControl* board = OneLineGameplayControl::instance) board->Hint();
}

// The rewarded hint is played at once and is not added to the stored count.
void GW_GAME_PLAY::OnRewardHints() {
    Hint();
    GameManager& state = GameManager::Of(engine());
    // Only PAUSING is turned back into PLAYING; a state such as SELECT_PACK, set while the ad was
    // up, is kept.
    if (state.gameState == GameState::PAUSING) state.gameState = GameState::PLAYING;
    SetupHints();
}

void GW_GAME_PLAY::Restart() {
    if (OneLineGameplayControl* board = OneLineGameplayControl::instance) {
        // A level editor board is rebuilt at its present width and height; other boards go through
        // StartNewGame.
        if (board->isLevelEditor)
            board->CreateLevelEditorBoard(board->boardW, board->boardH);
        else
            board->StartNewGame();
    }
    ButtonSound();
}

void GW_GAME_PLAY::BackToLevelSelect() {
    GameManager::Of(engine()).gameState = GameState::SELECT_LEVEL;
    WindowManager::OpenWindow(WindowName::GW_LEVEL_SELECT);
}

void GW_GAME_PLAY::Menu() {
    GameManager::Of(engine()).gameState = GameState::SELECT_GAME;
    WindowManager::OpenWindow(WindowName::GW_GAME_SELECT);
}

void GW_GAME_PLAY::SelectPack() {
    ButtonSound();
    GameManager& state = GameManager::Of(engine());
    state.gameState = GameState::SELECT_PACK;
    WindowManager::OpenWindow(WindowName::GW_LEVEL_PACK);
    if (auto* ui = Pelican::UI::UiController::Current())
        if (ui->uiInGameNormal) ui->uiInGameNormal->Show(true, true);
    ScreenAds::InterstitialInGame(kInterSelectPack);
    // Leaving for the pack list is reported as a lost level. currentLevel and currentPackType
    // still describe the abandoned board, because they change only when the player picks another
    // pack or level.
    if (auto* sdk = Pelican::SDKManager::Instance())
        sdk->LoseLevelEvent(state.currentLevel,
                            OneLineGameplayControl::Label(PackName(state.currentPackType)),
                            REASON_LOSE::STUCK_LEVEL);
}

void GW_GAME_PLAY::ActiveBtnExit(bool active) {
    for (auto* button : {bBack.get(), bReplay.get(), bPack.get()})
        if (button) button->setInteractable(active);
}

void GW_GAME_PLAY::PlayTweenHints() {
    if (!bHint) return;
    // A tween that is still alive is resumed, so repeated calls do not stack a second pulse on the
    // button.
    if (TweenHints.IsActive()) {
        TweenHints.Play();
        return;
    }
    // Endless yoyo: 0.35 s up to 1.15 and 0.35 s back, so one full pulse reports two steps to the
    // board. The board is looked up at each step, not captured, since it may be gone by then.
    TweenHints = engine::Tweens::DOScale(bHint->transform(), 1.15f, 0.35f)
                     .SetLoops(-1, engine::LoopType::Yoyo)
                     .SetAutoKill(false)
                     .OnStepComplete([] {
                         if (OneLineGameplayControl* board = OneLineGameplayControl::instance)
                             board->OnStepCompleteScaleHints();
                     });
}

// Ends the tween instead of pausing it, then resets the scale, since the pulse may be cut off
// anywhere between 1 and 1.15. The next PlayTweenHints builds a new tween from normal size.
void GW_GAME_PLAY::PauseTweenHints() {
    TweenHints.Kill();
    if (bHint) bHint->transform()->setLocalScale({1, 1, 1});
}

// The flag describes this popup's panel, not the puzzle: true makes the panel opaque, false makes
// it transparent so the solved puzzle can be seen. The object stays active either way, so Update
// keeps running.
void PopupWin::setIsShowBoard(bool value) {
    _isShowBoard = value;
    Show(bShowBoard, !value);
    if (canvasGroup) canvasGroup->setAlpha(value ? 1.0f : 0.0f);
    Show(bMenu, value);
}

void PopupWin::OnEnable() {
    setIsShowBoard(true);
    Show(bReplay, false);
    Show(bHint, false);
    Show(bLight, false);
    GameManager& state = GameManager::Of(engine());
    // The level marked won and the level that follows it are saved as one step.
    Pelican::SaveStep::Run("One-stroke win", [&] {
        state.MarkWon(state.currentLevel);
        // Winning level 7 stores 8 for the pack, while state.currentLevel stays 7 here and is
        // raised in Next. The saturating add keeps the largest int from overflowing.
        if (GameDefine* define = GameDefine::instance)
            define->SaveCurrentLevel(state.currentPackType, engine::AddSaturated(state.currentLevel, 1));
    });
    // Sets the Next button right away instead of leaving it in its old state until the first
    // regular update.
    Update();
}

// Undoes the hiding done in OnEnable. bMenu is included because setIsShowBoard(false) may have
// hidden it before the popup closed.
void PopupWin::OnDisable() {
    Show(bReplay, true);
    Show(bHint, true);
    Show(bLight, true);
    Show(bMenu, true);
}

void PopupWin::Update() {
    // Next is offered only once the automatic advance is no longer pending.
    OneLineGameplayControl* board = OneLineGameplayControl::instance;
    bool offer = !board || !board->WinPending();
    if (bNext && bNext->gameObject()->activeSelf() != offer) bNext->gameObject()->SetActive(offer);
}

void PopupWin::Next() {
    OneLineGameplayControl* board = OneLineGameplayControl::instance;
    // Repeats the test from Update, which is the only place that refreshes the button; a call in
    // between would raise the level while the automatic advance is still pending.
    if (board && board->WinPending()) return;
    GameManager::Of(engine()).currentLevel += 1;
    if (board) board->StartNewGame();
    gameObject()->SetActive(false);
}

// ShowHintPoupup accepts PAUSING too, so a hint can still be requested under this popup, and using
// one resumes play.
void PopupHint::OnEnable() {
    GameManager::Of(engine()).gameState = GameState::PAUSING;
}

void PopupHint::Cancel() {
    gameObject()->SetActive(false);
    GameManager::Of(engine()).gameState = GameState::PLAYING;
}

void PopupRewardVideo::Cancel() {
    gameObject()->SetActive(false);
    GameManager::Of(engine()).gameState = GameState::PLAYING;
}

void PopupRewardVideo::GetMoreHints() {
    GameManager::Of(engine()).gameState = GameState::PLAYING;
    gameObject()->SetActive(false);
}

}  // namespace OnelineGame
