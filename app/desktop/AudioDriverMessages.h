#pragma once

namespace desktop {

// The sound library's own error printing (ALSA writes a run of "ALSA lib ..." lines to standard error when
// there is no sound card) is switched off, so that a machine without audio gets the front end's one warning
// and nothing else. Harmless where the library is absent. Call before the audio subsystem starts.
void SilenceAudioDriverMessages();

}  // namespace desktop
