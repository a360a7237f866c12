/*
 * Applies the music switch by setting the source's volume to 1 or 0; the base class stores the
 * setting. The source is looked up on each call, so no pointer is kept, and a missing one is
 * skipped.
 */
#include "core/utilities/sound_ui/MusicButton.h"

#include "core/utilities/sound_ui/SoundSettings.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"

namespace Tembrel::UI {

engine::AudioSource* MusicButton::MusicSource() {
    engine::Engine* e = engine::Engine::Current();
    engine::SceneObject* obj = e ? e->Find(SoundSettings::kMusicObject) : nullptr;
    return obj ? obj->GetComponent<engine::AudioSource>() : nullptr;
}

const char* MusicButton::Key() const {
    return SoundSettings::kMusicOn;
}

void MusicButton::Apply(bool on) {
    if (engine::AudioSource* source = MusicSource()) source->volume = on ? 1.0f : 0.0f;
}

}  // namespace Tembrel::UI
