/*
 * Keeps an image in step with a toggle by swapping two named sprites. A change reaches
 * OnValueChanged, which raises the events first and refreshes the picture last. spriteState
 * remembers the state last drawn, so a refresh is skipped unless the state differs or is forced.
 */
#include "minigames/pets_music/music_box/UIToggle.h"

#include "engine/render/SpriteLibrary.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"

namespace Minigame::KirPA {

void UIToggle::Awake() {
    Setup();
}

void UIToggle::Setup() {
    if (!toggle) toggle = gameObject()->GetComponent<engine::Toggle>();
    if (!image && toggle) image = dynamic_cast<engine::Image*>(toggle->targetGraphic.get());
    // Setup can run more than once; a second listener would raise every event twice.
    if (toggle && !setUp_) {
        setUp_ = true;
        engine::Ref<UIToggle> self = this;
        toggle->onValueChanged.AddListener([self](bool on) {
            if (self) self->OnValueChanged(on);
        });
    }
    UpdateUI(false);
}

void UIToggle::UpdateUI(bool forced) {
    if (!toggle) return;
    if (!forced && spriteState == toggle->isOn()) return;
    const std::string& name = sprites[toggle->isOn() ? 0 : 1];
    if (image && !name.empty()) image->setSprite(engine::SpriteLibrary::Load(name));
    spriteState = toggle->isOn();
}

void UIToggle::SetSprite(const std::string& on, const std::string& off) {
    sprites[0] = on;
    sprites[1] = off;
    // Forced, since new sprites must show even when the state is unchanged.
    UpdateUI(true);
}

void UIToggle::ShowSprite(const std::string& sprite) {
    if (image) image->setSprite(engine::SpriteLibrary::Load(sprite));
}

void UIToggle::Set(bool on) {
    if (toggle) toggle->setIsOn(on);
}

void UIToggle::SetIsOnWithoutNotify(bool on) {
    if (toggle) toggle->SetIsOnWithoutNotify(on);
    // No event fires here, so the picture is refreshed directly.
    UpdateUI(false);
}

bool UIToggle::isOn() const {
    return toggle && toggle->isOn();
}

void UIToggle::OnValueChanged(bool on) {
    onValueChanged.Invoke(on);
    // Reads the toggle again because a listener may just have changed it.
    if (toggle && toggle->isOn()) {
        if (onEvent) onEvent();
    } else if (offEvent) {
        offEvent();
    }
    UpdateUI(false);
}

}  // namespace Minigame::KirPA
