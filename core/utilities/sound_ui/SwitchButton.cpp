/*
 * Holds an on/off flag read from the stored setting at Start; subclasses supply the key and the
 * effect.
 */
#include "core/utilities/sound_ui/SwitchButton.h"

#include "core/utilities/sound_ui/SpriteSwapper.h"
#include "engine/core/Engine.h"

namespace Tembrel::UI {

void SwitchButton::Start() {
    if (!m_spriteSwapper) m_spriteSwapper = GetComponent<SpriteSwapper>();
    m_on = engine().prefs().GetInt(Key(), 0) == 1;
    // The swapper starts on its enabled sprite, so only an off setting needs a swap.
    if (!m_on && m_spriteSwapper) m_spriteSwapper->SwapSprite();
}

void SwitchButton::Toggle() {
    m_on = !m_on;
    Apply(m_on);
    engine().prefs().SetInt(Key(), m_on ? 1 : 0);
}

void SwitchButton::ToggleSprite() {
    m_on = !m_on;
    if (m_spriteSwapper) m_spriteSwapper->SwapSprite();
}

}  // namespace Tembrel::UI
