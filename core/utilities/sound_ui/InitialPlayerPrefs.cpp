/*
 * Writes the defaults for music and sound once; the key check keeps a stored 0, the player's
 * choice of off.
 */
#include "core/utilities/sound_ui/InitialPlayerPrefs.h"

#include "core/utilities/sound_ui/SoundSettings.h"
#include "engine/core/Engine.h"

namespace Tembrel::UI {

void InitialPlayerPrefs::Awake() {
    auto& prefs = engine().prefs();
    if (!prefs.HasKey(SoundSettings::kMusicOn)) prefs.SetInt(SoundSettings::kMusicOn, 1);
    if (!prefs.HasKey(SoundSettings::kSoundOn)) prefs.SetInt(SoundSettings::kSoundOn, 1);
}

}  // namespace Tembrel::UI
