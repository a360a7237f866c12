#pragma once

#include "core/utilities/sound_ui/SwitchSlider.h"

namespace Tembrel::UI {

// The sound slider: sets the global listener volume and "sound_on", and keeps "SoundButton/Button" in step.
class SoundManager : public SwitchSlider {
public:
    void SwitchSound() { Switch(); }

protected:
    const char* Key() const override;
    const char* ButtonPath() const override { return "SoundButton/Button"; }
    void Apply(float value) override;
    void FlipButton(engine::SceneObject* button) override;
};

}  // namespace Tembrel::UI
