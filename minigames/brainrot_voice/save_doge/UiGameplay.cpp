/*
 * Switches the screen from the hint to the countdown; each widget is checked on its own, so an
 * unset one does not hold back the others.
 */
#include "minigames/brainrot_voice/save_doge/UiGameplay.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Text.h"

namespace TobiRK::SaveDoge {

void UiGameplay::OpenUiSave() {
    if (objLevelFirst) objLevelFirst->SetActive(false);
    if (textTimeSave) {
        textTimeSave->gameObject()->SetActive(true);
        textTimeSave->setText("5");
    }
    if (animClock) {
        animClock->gameObject()->SetActive(true);
        animClock->DORestart();
    }
}

}  // namespace TobiRK::SaveDoge
