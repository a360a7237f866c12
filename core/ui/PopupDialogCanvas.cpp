/*
 * Keeps one shared message popup: Show fills in the text, activates the object and raises it above
 * its siblings, and Hide, also wired to the close button, deactivates it.
 */
#include "core/ui/PopupDialogCanvas.h"

#include "core/sound/SoundManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Pelican::UI {

void PopupDialogCanvas::OnAwake() {
    if (isDestroy) return;
    // The listener tests this reference, so a click after the dialog is gone does nothing.
    engine::Ref<PopupDialogCanvas> self = this;
    if (btnClose)
        btnClose->onClick.AddListener([self] {
            if (self) self->Hide();
        });
    if (!isShow) Hide();
}

void PopupDialogCanvas::Show(const std::string& txt) {
    isShow = true;
    if (text) text->setText(txt);
    gameObject()->SetActive(true);
    transform()->SetAsLastSibling();
}

void PopupDialogCanvas::Hide() {
    if (!IsAlive()) return;
    gameObject()->SetActive(false);
    isShow = false;
    if (auto* sound = SoundManager::Instance()) sound->PlaySoundButton();
}

}  // namespace Pelican::UI
