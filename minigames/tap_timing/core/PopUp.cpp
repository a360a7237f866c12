/*
 * Passes a click on the continue button to the PopUpStrategy that Start() finds on the same
 * object, and does nothing when there is none.
 */
#include "minigames/tap_timing/core/PopUp.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"

namespace MiniGame::HorseRacing {

void PopUp::Start() {
    // A strategy assigned before Start() is kept; otherwise the first matching component wins.
    if (!popUpStrategy)
        for (const auto& c : gameObject()->components())
            if (auto* s = dynamic_cast<PopUpStrategy*>(c.get())) {
                popUpStrategy = s;
                break;
            }
    if (continueButton) {
        engine::Ref<PopUp> self = this;
        continueButton->onClick.AddListener([self] {
            if (self) self->ContinueButton();
        });
    }
}

void PopUp::ContinueButton() {
    if (popUpStrategy) popUpStrategy->ContinueButton();
}

}  // namespace MiniGame::HorseRacing
