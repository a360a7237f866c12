/*
 * Sets the level label and the first-level hints, and brings up the end screens after a pause. A
 * win or a loss starts a coroutine that waits 1.5 seconds, so the caller returns at once and the
 * outcome stays in view meanwhile.
 */
#include "minigames/brainrot_voice/chicken_road/UIController.h"

#include "core/game/GameManager.h"
#include "core/game/Yielders.h"
#include "core/ui/UIGameWin.h"
#include "core/ui/UIInGame.h"
#include "core/ui/UIInGameNormal.h"
#include "core/ui/UILoseNormal.h"
#include "core/ui/UiController.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"

namespace TobiRK::Minigame::ChickenRoad {

void UIController::SetUI(int level) {
    if (txtLevel) txtLevel->setText("Level " + std::to_string(level));
    bool first = level == 1;
    if (objTutFinger) objTutFinger->SetActive(first);
    if (objTutMove) objTutMove->SetActive(first);
}

void UIController::ResolveWin() {
    if (objTutFinger) objTutFinger->SetActive(false);
    // The shared screens are touched only if both the core game manager and a current UI
    // controller exist; the win screen is scheduled either way.
    if (Pelican::GameManager::Instance())
        if (auto* ui = Pelican::UI::UiController::Current()) {
            if (ui->UIEmoji) ui->UIEmoji->TurnOnEmoji();
            if (ui->uiInGameNormal) ui->uiInGameNormal->Show(false, true);
        }
    StartCoroutine(WinRoutine());
}

engine::Routine UIController::WinRoutine() {
    co_await Pelican::Yielders::Get(1.5f);
    if (uIGameWin) uIGameWin->Show(true, true);
}

void UIController::ShowLoseLater() {
    StartCoroutine(LoseRoutine());
}

engine::Routine UIController::LoseRoutine() {
    co_await Pelican::Yielders::Get(1.5f);
    if (uILoseNormal) uILoseNormal->Show(true);
}

}  // namespace TobiRK::Minigame::ChickenRoad
