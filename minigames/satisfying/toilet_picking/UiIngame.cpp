/*
 * Passes the puzzle's state to its bar on screen; each call first tests the reference it needs, so
 * a bar built without a holder or a label simply ignores that call.
 */
#include "minigames/satisfying/toilet_picking/UiIngame.h"

#include "core/utilities/level/QuilloStringHelper.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"

namespace Quillo::Minigame::ToiletPicking {

void UiIngame::ToggleBooster(bool isOn) {
    if (boosterHolder) boosterHolder->SetActive(isOn);
}

void UiIngame::ToggleTimer(bool isOn) {
    if (timerHolder) timerHolder->SetActive(isOn);
}

void UiIngame::DisplayTimer(float seconds) {
    if (txtTimer) txtTimer->setText(QuilloStringHelper::UpdateTimerDisplay(seconds));
}

void UiIngame::DisplayLevel(const std::string& text) {
    if (txtLevel) txtLevel->setText(text);
}

}  // namespace Quillo::Minigame::ToiletPicking
