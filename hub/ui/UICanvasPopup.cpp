/*
 * Hooks the background button to OnClickBG; the Ref guards against a popup already gone.
 */
#include "hub/ui/UICanvasPopup.h"

#include "engine/ui/Button.h"

namespace Pelican::UI {

void UICanvasPopup::Start() {
    engine::Ref<UICanvasPopup> self = this;
    if (btnBG)
        btnBG->onClick.AddListener([self] {
            if (self) self->OnClickBG();
        });
}

}  // namespace Pelican::UI
