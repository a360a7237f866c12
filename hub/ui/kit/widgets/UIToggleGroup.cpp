/*
 * Passes a toggle's value changes on to a sprite and a callback, both chosen by the new value.
 */
#include "hub/ui/kit/widgets/UIToggleGroup.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"

namespace Pelican {

void UIToggleGroup::Start() {
    toggle = GetComponent<engine::Toggle>();
    image = GetComponent<engine::Image>();
    if (engine::Toggle* t = toggle.get()) t->onValueChanged.AddListener([this](bool on) { Changed(on); });
}

void UIToggleGroup::Changed(bool isOn) {
    const size_t index = isOn ? 0 : 1;
    // The sprite changes before the callback runs; a missing image or a short sprite list skips
    // only the picture.
    if (engine::Image* i = image.get(); i && index < sprites.size()) i->setSprite(sprites[index]);
    if (isOn && actionOn) actionOn();
    if (!isOn && ActionOff) ActionOff();
}

}  // namespace Pelican
