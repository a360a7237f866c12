/*
 * Links a slider to a stored setting and to the button that shows the same setting.
 */
#include "core/utilities/sound_ui/SwitchSlider.h"

#include "engine/core/Engine.h"
#include "engine/ui/Slider.h"

namespace Tembrel::UI {

void SwitchSlider::Start() {
    if (!m_soundSlider) m_soundSlider = GetComponent<engine::Slider>();
    if (m_soundSlider) {
        // Set without notifying, since a notification would run Switch and flip the button
        // although nothing changed.
        m_soundSlider->SetValueWithoutNotify(static_cast<float>(engine().prefs().GetInt(Key(), 0)));
        m_soundSlider->onValueChanged.AddListener([this](float) { Switch(); });
    }
    m_soundButton = engine().Find(ButtonPath());
}

void SwitchSlider::Switch() {
    if (!m_soundSlider) return;
    float value = m_soundSlider->value();
    Apply(value);
    engine().prefs().SetInt(Key(), static_cast<int>(value));
    // Flips on each call whatever the value is.
    if (m_soundButton) FlipButton(m_soundButton.get());
}

}  // namespace Tembrel::UI
