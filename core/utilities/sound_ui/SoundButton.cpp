/*
 * Applies the sound switch as a listener volume of 1 or 0; the base class stores the setting.
 */
#include "core/utilities/sound_ui/SoundButton.h"

#include "core/utilities/sound_ui/SoundSettings.h"
#include "engine/audio/AudioListener.h"

namespace Tembrel::UI {

const char* SoundButton::Key() const {
    return SoundSettings::kSoundOn;
}

void SoundButton::Apply(bool on) {
    engine::AudioListener::setVolume(on ? 1.0f : 0.0f);
}

}  // namespace Tembrel::UI
