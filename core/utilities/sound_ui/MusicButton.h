#pragma once

#include "core/utilities/sound_ui/SwitchButton.h"

namespace engine {
class AudioSource;
}

namespace Tembrel::UI {

// The music on/off button: "music_on" drives the source of the scene object named "BackgroundMusic".
class MusicButton : public SwitchButton {
public:
    // The music source, found by its object's name; null when there is none.
    static engine::AudioSource* MusicSource();

protected:
    const char* Key() const override;
    void Apply(bool on) override;
};

}  // namespace Tembrel::UI
