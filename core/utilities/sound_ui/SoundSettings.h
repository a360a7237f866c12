#pragma once

namespace Tembrel::UI {

// The kit's own two settings (integers, 0 when missing), apart from the core's sound and music settings.
struct SoundSettings {
    static constexpr const char* kSoundOn = "sound_on";
    static constexpr const char* kMusicOn = "music_on";
    static constexpr const char* kMusicObject = "BackgroundMusic";
};

}  // namespace Tembrel::UI
