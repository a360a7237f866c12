/*
 * Flips an image between two sprites. The flag starts at enabled and flips even when there is no
 * image.
 */
#include "core/utilities/sound_ui/SpriteSwapper.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"

namespace Tembrel::UI {

void SpriteSwapper::Awake() {
    m_image = GetComponent<engine::Image>();
}

void SpriteSwapper::SwapSprite() {
    m_swapped = !m_swapped;
    if (m_image) m_image->setSprite(m_swapped ? disabledSprite : enabledSprite);
}

}  // namespace Tembrel::UI
