#pragma once

#include "minigames/challenge/skeleton/GameSoundPlayer.h"

namespace Challenge::PhoneCharge {

// The plug puzzle's sounds: a phone full, a plug in, a plug out, and a lose and a win clip it offers.
class SoundManager : public InstancedSoundPlayer<SoundManager> {
public:
    engine::AudioClipRef audio_battery_full;
    engine::AudioClipRef audio_battery_plug_in;
    engine::AudioClipRef audio_battery_plug_out;
    engine::AudioClipRef audio_lose;
    engine::AudioClipRef audio_win;

    void PlayAudioBatteryFull() { PlayOnce(audio_battery_full); }
    void PlayAudioBatteryPlugIn() { PlayOnce(audio_battery_plug_in); }
    void PlayAudioBatteryPlugOut() { PlayOnce(audio_battery_plug_out); }
    void PlayAudioLose() { PlayOnce(audio_lose); }
    void PlayAudioWin() { PlayOnce(audio_win); }
};

}  // namespace Challenge::PhoneCharge
