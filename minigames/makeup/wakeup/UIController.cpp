/*
 * Connects the race to its screen: it shows the level and the tap count, starts play from the
 * button and opens the end screens. It listens to the controller's events between OnEnable and
 * OnDisable. Both endings wait a moment in a coroutine before their screen appears and the result
 * is sent to analytics.
 */
#include "minigames/makeup/wakeup/UIController.h"

#include <string>

#include "core/SharedEnums.h"
#include "core/game/GameManager.h"
#include "core/game/Yielders.h"
#include "core/ui/UIGameWin.h"
#include "core/ui/UIInGame.h"
#include "core/ui/UIInGameNormal.h"
#include "core/ui/UILoseNormal.h"
#include "core/ui/UiController.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "minigames/makeup/wakeup/MinigameController.h"
#include "services/analytics/SDKManager.h"

namespace TobiRK::Minigame::TapWakeUp {

void UIController::Start() {
    if (!minigame) return;
    if (levelText) {
        std::string label("LEVEL ");
        label.append(std::to_string(minigame->currentLevel));
        levelText->setText(label);
    }
    if (objTutFinger) objTutFinger->SetActive(minigame->currentLevel == 1);
    // Fills the counter directly, because the controller may have announced the level's numbers
    // before this screen was listening.
    OnTapChanged(0, minigame->requiredTapY);
    if (objTextTap) objTextTap->SetActive(false);
    if (tapToPlayButton) {
        engine::Ref<UIController> self(this);
        tapToPlayButton->onClick.AddListener([self] {
            if (!self || !self->minigame) return;
            // Counts the first tap at once, so the counter already reads 1 when the button
            // disappears.
            self->minigame->StartGameplay();
            if (self->tapToPlayButton) self->tapToPlayButton->gameObject()->SetActive(false);
            if (self->objTextTap) self->objTextTap->SetActive(true);
            if (self->objTutFinger) self->objTutFinger->SetActive(false);
        });
    }
}

void UIController::OnEnable() {
    // The flag keeps a repeated enable from subscribing twice, which would overwrite the tokens
    // and leave the first listeners impossible to remove. The minigame must be assigned before
    // this runs.
    if (!minigame || listening_) return;
    listening_ = true;
    engine::Ref<UIController> self(this);
    tapToken_ = minigame->onTapChanged.Add([self](int current, int required) {
        if (self) self->OnTapChanged(current, required);
    });
    winToken_ = minigame->onWin.Add([self] {
        if (self) self->ResolveWin();
    });
    loseToken_ = minigame->onLose.Add([self] {
        if (self) self->ResolveLose();
    });
}

void UIController::OnDisable() {
    if (!minigame || !listening_) return;
    listening_ = false;
    minigame->onTapChanged.Remove(tapToken_);
    minigame->onWin.Remove(winToken_);
    minigame->onLose.Remove(loseToken_);
}

void UIController::OnTapChanged(int current, int required) {
    if (tapTextCurrent) tapTextCurrent->setText(std::to_string(current));
    if (tapTextRequired) tapTextRequired->setText("/ " + std::to_string(required));
}

void UIController::ResolveWin() {
    if (Pelican::GameManager::Instance()) {
        Pelican::UI::UiController* ui = Pelican::UI::UiController::Current();
        if (ui && ui->UIEmoji) ui->UIEmoji->TurnOnEmoji();
        if (ui && ui->uiInGameNormal) ui->uiInGameNormal->Show(false, true);
    }
    // The end screen comes 1.5 seconds later, which leaves the awake pose visible. By then the
    // controller has raised currentLevel, whatever the order of the onWin listeners: after winning
    // level 3 it holds 4, and WinLater reports 3.
    StartCoroutine(WinLater());
}

engine::Routine UIController::WinLater() {
    co_await Pelican::Yielders::Get(1.5f);
    if (uiGameWin) uiGameWin->Show(true, true);
    // The stored level was raised by the win already.
    if (Pelican::SDKManager* sdk = Pelican::SDKManager::Instance())
        sdk->WinLevelEvent(minigame ? minigame->currentLevel - 1 : 0);
}

void UIController::ResolveLose() {
    if (objTextTap) objTextTap->SetActive(false);
    StartCoroutine(LoseLater());
}

engine::Routine UIController::LoseLater() {
    co_await Pelican::Yielders::Get(2.5f);
    if (uiGameLose) uiGameLose->Show(true);
    // A loss leaves currentLevel unchanged, so it is sent as it is, without the subtraction used
    // for a win; 0 stands for a controller that is gone.
    if (Pelican::SDKManager* sdk = Pelican::SDKManager::Instance())
        sdk->LoseLevelEvent(minigame ? minigame->currentLevel : 0, REASON_LOSE::STUCK_LEVEL);
}

}  // namespace TobiRK::Minigame::TapWakeUp
