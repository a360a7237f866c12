/*
 * Gives the shared slider code its sound parts: the slider value becomes the listener volume.
 */
#include "core/utilities/sound_ui/SoundManager.h"

#include "core/utilities/sound_ui/SoundButton.h"
#include "core/utilities/sound_ui/SoundSettings.h"
#include "engine/audio/AudioListener.h"
#include "engine/scene/SceneObject.h"

namespace Tembrel::UI {

const char* SoundManager::Key() const {
    return SoundSettings::kSoundOn;
}

void SoundManager::Apply(float value) {
    engine::AudioListener::setVolume(value);
}

void SoundManager::FlipButton(engine::SceneObject* button) {
    // Only the flag and sprite change here; Toggle would apply and store the setting again.
    if (auto* b = button->GetComponent<SoundButton>()) b->ToggleSprite();
}

}  // namespace Tembrel::UI
