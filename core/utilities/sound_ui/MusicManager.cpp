/*
 * Gives the shared slider code its music parts: the slider value goes straight to the source's
 * volume.
 */
#include "core/utilities/sound_ui/MusicManager.h"

#include "core/utilities/sound_ui/MusicButton.h"
#include "core/utilities/sound_ui/SoundSettings.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/SceneObject.h"

namespace Tembrel::UI {

const char* MusicManager::Key() const {
    return SoundSettings::kMusicOn;
}

void MusicManager::Apply(float value) {
    if (engine::AudioSource* source = MusicButton::MusicSource()) source->volume = value;
}

void MusicManager::FlipButton(engine::SceneObject* button) {
    // ToggleSprite, not Toggle, because the slider has already applied and stored the value.
    if (auto* b = button->GetComponent<MusicButton>()) b->ToggleSprite();
}

}  // namespace Tembrel::UI
