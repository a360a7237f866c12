#pragma once

#include "core/utilities/sound_ui/SwitchButton.h"

namespace Tembrel::UI {

// The sound on/off button: "sound_on" drives the global listener volume (the music ignores it).
class SoundButton : public SwitchButton {
protected:
    const char* Key() const override;
    void Apply(bool on) override;
};

}  // namespace Tembrel::UI
