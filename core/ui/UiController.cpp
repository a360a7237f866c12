/*
 * Gives access to the controller that the game manager holds and passes requests on to the notice,
 * loading and level-choice screens. Each of these three references may be empty: a notice then
 * goes to the log, and the loading callback runs at once. Closing the loading screen waits for the
 * deadline that the last opening set.
 */
#include "core/ui/UiController.h"

#include "core/game/GameManager.h"
#include "core/ui/LoadingCanvas.h"
#include "core/ui/UIChooseLevel.h"
#include "core/ui/UiPopupNoti.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace Pelican::UI {

UiController* UiController::Current() {
    GameManager* gm = GameManager::Instance();
    return gm ? gm->UiController() : nullptr;
}

void UiController::PopupText(const std::string& textToDisplay) {
    if (uiPopupNoti) {
        uiPopupNoti->Init(textToDisplay);
    } else {
        engine::Log::Info("notice: " + textToDisplay);
    }
}

void UiController::OpenLoading(bool isLoading, std::function<void()> actDone) {
    if (isLoading) {
        if (Loading) {
            Loading->OpenLoading(std::move(actDone));
        } else if (actDone) {
            actDone();
        }
        finishLoadTime = static_cast<float>(engine().time().time) + kMinLoadingSeconds;
        return;
    }
    StartCoroutine(CloseLoadingWhenDue());
}

// The deadline is read anew each frame, so an opening during the wait pushes this close back by
// moving finishLoadTime.
engine::Routine UiController::CloseLoadingWhenDue() {
    while (engine().time().time < finishLoadTime) {
        co_await engine::NextFrame();
    }
    if (Loading) Loading->CloseLoading({});
}

void UiController::OpenChooseLevel(bool isActive) {
    if (isActive) {
        if (uiChooseLevel) uiChooseLevel->ResetListLevelChoose();
        if (GameManager* gm = GameManager::Instance()) gm->CheckChangeShowLevelMusicBox();
    }
    if (uiChooseLevel) uiChooseLevel->Show(isActive, false);
}

}  // namespace Pelican::UI
