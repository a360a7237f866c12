/*
 * Checks the short tones that stand for audio clips, in two stages. ToneFor turns a start record
 * into a frequency, length and amplitude, and needs no player. Play and Mix then run on a player
 * without a device, where the samples asked for are the only clock.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "app/desktop/TonePlayer.h"
#include "engine/audio/AudioSystem.h"

namespace {

using desktop::TonePlayer;

engine::AudioStartRecord Start(const std::string& clip, float pitch = 1.0f, float length = 0.5f,
                               bool loop = false) {
    engine::AudioStartRecord r;
    r.clipName = clip;
    r.pitch = pitch;
    r.clipLength = length;
    r.loop = loop;
    r.volume = 1.0f;
    return r;
}

TEST(TonePlayerTest, EachClipNameHasItsOwnStableShortTone) {
    TonePlayer::Tone click = TonePlayer::ToneFor(Start("click"));
    EXPECT_FLOAT_EQ(TonePlayer::ToneFor(Start("click")).frequency, click.frequency);
    EXPECT_GE(click.frequency, 220.0f);
    EXPECT_LT(click.frequency, 880.0f);
    EXPECT_LE(click.seconds, 0.25);
    EXPECT_NEAR(TonePlayer::ToneFor(Start("click", 2.0f)).frequency, click.frequency * 2.0f, 0.01f);
    // Frequencies are cut to whole hertz, and four different ones out of eight names are enough,
    // so some names may land on the same pitch.
    std::set<int> distinct;
    for (const char* name : {"click", "win", "lose", "bubble", "reward", "ring", "firework", "wow"})
        distinct.insert(static_cast<int>(TonePlayer::ToneFor(Start(name)).frequency));
    EXPECT_GE(distinct.size(), 4u);
    // Music and loops only blip, softly.
    TonePlayer::Tone music = TonePlayer::ToneFor(Start("lobby_1", 1.0f, 30.0f, true));
    EXPECT_LT(music.seconds, 0.1);
    EXPECT_LT(music.amplitude, click.amplitude);
    engine::AudioStartRecord muted = Start("click");
    muted.volume = 0.0f;
    EXPECT_EQ(TonePlayer::ToneFor(muted).amplitude, 0.0f);
}

TEST(TonePlayerTest, MixedTonesStayInRangeAndEnd) {
    TonePlayer player;  // no device: mixing is driven by hand
    // Twenty tones start together so that the peak limit is tried on their sum, not on a single
    // tone.
    for (int i = 0; i < 20; ++i) player.Play(Start("tone" + std::to_string(i), 1.0f, 0.1f));
    // kRate / 20 samples last 0.05 seconds, half of each 0.1 second clip.
    std::vector<float> buffer(TonePlayer::kRate / 20);
    player.Mix(buffer.data(), static_cast<int>(buffer.size()));
    float peak = 0.0f;
    for (float v : buffer) peak = std::max(peak, std::fabs(v));
    EXPECT_GT(peak, 0.05f);
    EXPECT_LE(peak, 1.0f);
    // Four more buffers bring the total to 5 * 0.05 = 0.25 seconds. The buffer is reused, so the
    // zeros below also need Mix to overwrite what an earlier call left there.
    for (int i = 0; i < 4; ++i) player.Mix(buffer.data(), static_cast<int>(buffer.size()));
    for (float v : buffer) EXPECT_EQ(v, 0.0f);  // a tenth of a second later all have ended
}

}  // namespace
