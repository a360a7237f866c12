/*
 * Wires the confirm button once, on the first start, to play a click sound and hide the popup.
 */
#include "hub/ui/UiPopupNewMode.h"

#include "core/sound/SoundManager.h"
#include "engine/ui/Button.h"

void UiPopupNewMode::Start() {
    if (started_) return;
    started_ = true;
    if (!btnConfirm) return;
    engine::Ref<UiPopupNewMode> self = this;
    btnConfirm->onClick.AddListener([self] {
        Pelican::SoundManager::PlayClick();
        if (self) self->Show(false, false);
    });
}
