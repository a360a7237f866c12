#pragma once

#include "core/utilities/sound_ui/SwitchSlider.h"

namespace Tembrel::UI {

// The music slider: sets the music source's volume and "music_on", and keeps "MusicButton/Button" in step.
class MusicManager : public SwitchSlider {
public:
    void SwitchMusic() { Switch(); }

protected:
    const char* Key() const override;
    const char* ButtonPath() const override { return "MusicButton/Button"; }
    void Apply(float value) override;
    void FlipButton(engine::SceneObject* button) override;
};

}  // namespace Tembrel::UI
