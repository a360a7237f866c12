/*
 * Switches the jigsaw between menu and play, runs the win sequence and handles the back and replay
 * buttons. A switch either happens at once or inside the callback of a loading screen, which is
 * then closed again. Level state is read from the piece manager at the moment it is needed, and
 * the screens are null-checked, so a missing one is skipped. Back and replay are ignored while a
 * booster is in use.
 */
#include "minigames/jigsaw_prediction/jigsaw/UiBrain.h"

#include "core/SharedEnums.h"
#include "core/game/GameManager.h"
#include "core/sound/SoundManager.h"
#include "core/ui/UIGameWin.h"
#include "core/ui/UIInGame.h"
#include "core/ui/UIInGameNormal.h"
#include "core/ui/UiController.h"
#include "core/utilities/screen/CanvasSwitchRenderMode.h"
#include "engine/core/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/PreferenceStore.h"
#include "minigames/jigsaw_prediction/jigsaw/JigsawScreens.h"
#include "minigames/jigsaw_prediction/jigsaw/PieceManager.h"
#include "services/analytics/SDKManager.h"

namespace Minigame::Tessarine {

namespace {

// Returns null when there is no game manager, which makes the callers switch views without a
// loading screen.
Pelican::UI::UiController* BrainUi() {
    Pelican::GameManager* core = Pelican::GameManager::Instance();
    return core ? core->uiController.get() : nullptr;
}

}  // namespace

void UiBrain::Awake() {
    // The first brain stays the instance and a later one destroys its own object.
    if (instance_ && instance_.get() != this) {
        engine().Destroy(gameObject());
        return;
    }
    instance_ = this;
}

void UiBrain::OnDestroy() {
    // A destroyed duplicate must not clear the reference to the brain that is still in use.
    if (instance_.get() == this) instance_ = nullptr;
}

void UiBrain::MenuNow() {
    PieceManager* m = PieceManager::Instance();
    if (m && uiMainMenu) {
        int count = m->LevelCount();
        // The index wraps in both directions. With 20 levels, level 21 gives 20 % 20 = 0, the
        // first entry, and level 0 gives -1, which the added count turns into 19. The count test
        // comes first to avoid dividing by zero.
        bool hard =
            count > 0 &&
            m->listLevel[static_cast<size_t>(((m->indexLevel - 1) % count + count) % count)].hardLevel;
        uiMainMenu->LoadLevel(m->indexLevel, hard);
        // With 20 levels, level 20 still shows the picture grid, while level 21 hides it and
        // offers the play button.
        if (m->indexLevel - 1 < count) {
            uiMainMenu->HideButton();
            if (m->menuContainer) m->menuContainer->SetActive(true);
            m->StartCoroutine(m->LoadMenuPiece(false));
        } else if (m->menuContainer) {
            m->menuContainer->SetActive(false);
            uiMainMenu->ShowButton();
        }
    }
    if (ingamePlay) ingamePlay->SetActive(false);
    if (menuPlay) menuPlay->SetActive(true);
    if (uiIngame) uiIngame->Show(false, false);
    if (uiMainMenu) uiMainMenu->Show(true, false);
}

void UiBrain::ShowMenu(bool loading) {
    Pelican::UI::UiController* ui = BrainUi();
    if (loading && ui) {
        engine::Ref<UiBrain> self = this;
        ui->OpenLoading(true, [self] {
            // The brain may be destroyed before the callback runs, so the Ref is tested first and
            // the controller is looked up again.
            if (!self) return;
            self->MenuNow();
            if (Pelican::UI::UiController* c = BrainUi()) c->OpenLoading(false);
        });
        return;
    }
    MenuNow();
}

void UiBrain::IngameNow(bool deactivateMenu) {
    if (PieceManager* m = PieceManager::Instance(); m && uiIngame) uiIngame->InitLevel(m->indexLevel);
    if (menuPlay) menuPlay->SetActive(false);
    if (ingamePlay) ingamePlay->SetActive(true);
    if (!uiMainMenu) return;
    // The direct path switches the menu object off; the path behind the loading screen hides it
    // through Show.
    if (deactivateMenu)
        uiMainMenu->gameObject()->SetActive(false);
    else
        uiMainMenu->Show(false, false);
}

void UiBrain::ShowIngameLoading(bool loading) {
    Pelican::UI::UiController* ui = BrainUi();
    if (loading && ui) {
        engine::Ref<UiBrain> self = this;
        ui->OpenLoading(true, [self] {
            if (!self) return;
            self->IngameNow(false);
            if (Pelican::UI::UiController* c = BrainUi()) c->OpenLoading(false);
        });
        return;
    }
    IngameNow(true);
}

void UiBrain::ShowUIIngame(bool isShow) {
    if (uiIngame) uiIngame->Show(isShow, false);
}

void UiBrain::UnlockTouchImmediate(float time) {
    // A pending unlock wins: if 2 seconds are running, a call with 5 is ignored and the button
    // still appears after 2. Clearing the handle in UnlockLater permits the next one.
    if (static_cast<bool>(unlockTouchRoutine)) return;
    unlockTouchRoutine = StartCoroutine(UnlockLater(time));
}

engine::Routine UiBrain::UnlockLater(float time) {
    co_await engine::WaitSeconds(time);
    if (uiMainMenu) uiMainMenu->ShowButton();
    unlockTouchRoutine = {};
}

engine::Routine UiBrain::PanelWin() {
    Pelican::UI::UiController* ui = BrainUi();
    if (ui && ui->UIEmoji) ui->UIEmoji->TurnOnEmoji();
    co_await engine::WaitSeconds(kWinScreenDelay);
    // Fetched after the wait, since the manager could have gone during the delay.
    PieceManager* m = PieceManager::Instance();
    if (canvasSwitchRenderMode) canvasSwitchRenderMode->SwitchToScreenSpaceCamera();
    if (uiIngame) uiIngame->Show(false, true);
    if (Pelican::GameManager* core = Pelican::GameManager::Instance(); core && m)
        core->isPlaying = m->indexLevel;
    engine::PreferenceStore& prefs = engine().prefs();
    // Runs on the first win recorded under the manager's key, and brings back the level text and
    // buttons.
    if (m && prefs.GetInt(m->FirstOpenKey(), 0) == 0) {
        prefs.SetInt(m->FirstOpenKey(), 1);
        if (uiIngame) {
            uiIngame->ShowTextLevel();
            uiIngame->ShowButton();
        }
        if (uiTutorial) uiTutorial->HindText();
    }
    if (uiGameWin) uiGameWin->Show(true, true);
    // This key is fixed, so the check also works without a manager.
    if (prefs.GetInt("Is_First_Open_Tessaro", 0) == 0) {
        if (uiTutorial) uiTutorial->HindText();
        prefs.SetInt("Is_First_Open_Tessaro", 1);
    }
}

void UiBrain::OnClickBack() {
    PieceManager* m = PieceManager::Instance();
    if (m && m->useBooster) return;
    ShowMenu(true);
    Pelican::UI::UiController* ui = BrainUi();
    if (ui && ui->uiInGameNormal) ui->uiInGameNormal->Show(true, true);
    Pelican::SoundManager::PlayClick();
    // Only the key of the normal mode is cleared: the other modes always continue their level.
    engine().prefs().SetInt("Tessaro_Continue_Level", 0);
    if (Pelican::SDKManager* sdk = Pelican::SDKManager::Instance(); sdk && m)
        sdk->QuitLevelEvent(m->indexLevel, 0);
}

void UiBrain::OnClickReplay() {
    PieceManager* m = PieceManager::Instance();
    if (!m || m->useBooster) return;
    if (uiIngame) uiIngame->Show(false, false);
    // A replay is reported as a lost level before the restart.
    if (Pelican::SDKManager* sdk = Pelican::SDKManager::Instance())
        sdk->LoseLevelEvent(m->indexLevel, REASON_LOSE::STUCK_LEVEL);
    if (!uiMainMenu) return;
    if (m->IsPastList())
        uiMainMenu->OnClickPlayRandomLevel();
    else
        uiMainMenu->OnClickPlay();
}

}  // namespace Minigame::Tessarine
