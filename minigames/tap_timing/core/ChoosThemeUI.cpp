/*
 * Wires two buttons to one shared step, which hands the theme number to the current race manager
 * and closes the panel.
 */
#include "minigames/tap_timing/core/ChoosThemeUI.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "minigames/tap_timing/core/TapTimingManager.h"

namespace MiniGame::HorseRacing {

void ChoosThemeUI::Start() {
    // The listeners hold a reference and test it, since a click may arrive after this component is
    // gone.
    engine::Ref<ChoosThemeUI> self = this;
    if (chooseThemeButton)
        chooseThemeButton->onClick.AddListener([self] {
            if (self) self->ChooseThemeButton();
        });
    if (noButton)
        noButton->onClick.AddListener([self] {
            if (self) self->NoButton();
        });
}

void ChoosThemeUI::Choose(int theme) {
    // The scene holds one race manager, the horse race's or the beat jumping's.
    if (TapTimingManager* m = TapTimingManager::Instance()) m->SelectTheme(theme);
    // Hides even when there is no manager, so the panel closes on either answer.
    gameObject()->SetActive(false);
}

void ChoosThemeUI::ChooseThemeButton() {
    Choose(1);
}

void ChoosThemeUI::NoButton() {
    Choose(0);
}

}  // namespace MiniGame::HorseRacing
