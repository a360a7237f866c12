/*
 * Drives a microphone built without capture devices, with the test supplying the time. Start hands
 * back a clip, each Tick records the given seconds into it, and GetPosition tells how far the
 * recording has got. An empty name stands for the silent device throughout. What is recorded is
 * silence unless the key is held, so loudness can be read straight from the clip.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "app/desktop/SdlMicrophone.h"
#include "engine/device/AudioClipData.h"
#include "tests/support/EngineFixture.h"

namespace {

using desktop::SdlMicrophone;

TEST(SdlMicrophoneTest, WithoutCaptureDevicesASilentDeviceRecordsSilence) {
    SdlMicrophone mic(false);
    ASSERT_EQ(mic.Devices(), std::vector<std::string>{SdlMicrophone::kSilentDevice});
    auto clip = mic.Start("", true, 1, 1000);
    ASSERT_NE(clip, nullptr);
    EXPECT_TRUE(mic.IsRecording(SdlMicrophone::kSilentDevice));
    mic.Tick(0.25);
    EXPECT_EQ(mic.GetPosition(""), 250);
    // One second at 1000 Hz makes a clip of 1000 samples, so 250 + 1000 comes round to 250 again.
    mic.Tick(1.0);  // a looping clip wraps around
    EXPECT_EQ(mic.GetPosition(""), 250);
    for (float s : clip->Samples()) EXPECT_EQ(s, 0.0f);
    mic.End("");
    EXPECT_FALSE(mic.IsRecording(""));
    EXPECT_EQ(mic.GetPosition(""), 0);
}

TEST(SdlMicrophoneTest, AOneShotRecordingEndsWhenItsClipIsFull) {
    SdlMicrophone mic(false);
    ASSERT_NE(mic.Start("", false, 1, 100), nullptr);
    mic.Tick(0.5);
    EXPECT_TRUE(mic.IsRecording(""));
    // 0.5 + 0.6 = 1.1 seconds runs past the one-second clip, which stops the recording without a
    // call to End.
    mic.Tick(0.6);
    EXPECT_FALSE(mic.IsRecording(""));
}

TEST(SdlMicrophoneTest, AHeldKeyIsASoundThatGrowsLouderTheLongerItIsHeld) {
    SdlMicrophone mic(false);
    EXPECT_FALSE(mic.RecordingWithoutCapture());
    auto clip = mic.Start("", true, 5, 44100);
    ASSERT_NE(clip, nullptr);
    EXPECT_TRUE(mic.RecordingWithoutCapture()) << "the silent device listens to nothing but the key";
    // The position is one past the last sample written, hence the - 1. It must not be 0 here, or
    // the cast gives a huge index; the ticks add up to 4.35 seconds, so the five-second clip does
    // not wrap.
    auto newest = [&] { return std::fabs(clip->At(static_cast<size_t>(mic.GetPosition("") - 1))); };
    mic.Tick(0.1);
    EXPECT_EQ(newest(), 0.0f);
    mic.SetKeyHeld(true);
    mic.Tick(0.1);
    float first = newest();
    EXPECT_NEAR(first, SdlMicrophone::kKeyQuietLevel, 0.01f);
    std::vector<float> levels;
    for (int i = 0; i < 8; ++i) {
        mic.Tick(0.5);
        levels.push_back(newest());
    }
    for (size_t i = 1; i < levels.size(); ++i) EXPECT_GE(levels[i], levels[i - 1]);
    // levels[2] is read after the key has been down for 0.1 + 3 * 0.5 = 1.6 seconds.
    EXPECT_GT(levels[2], first * 2) << "louder after a second";
    EXPECT_FLOAT_EQ(levels.back(), SdlMicrophone::kKeyLoudLevel) << "and no louder than a shout";
    // Samples alternate in sign, like a sound wave.
    size_t at = static_cast<size_t>(mic.GetPosition("") - 1);
    // A negative product means the two neighbouring samples have opposite signs.
    EXPECT_LT(clip->At(at) * clip->At(at - 1), 0.0f);
    mic.SetKeyHeld(false);
    mic.Tick(0.1);
    EXPECT_EQ(newest(), 0.0f);
    // Held again, it starts quiet again.
    mic.SetKeyHeld(true);
    mic.Tick(0.05);
    EXPECT_NEAR(newest(), SdlMicrophone::kKeyQuietLevel, 0.01f);
    mic.End("");
    EXPECT_FALSE(mic.RecordingWithoutCapture());
}

TEST(SdlMicrophoneTest, UnknownDevicesAndBadSizesAreRefusedWithAWarning) {
    testsupport::LogCapture log;
    SdlMicrophone mic(false);
    EXPECT_EQ(mic.Start("No Such Mic", true, 1, 1000), nullptr);
    EXPECT_EQ(mic.Start("", true, 0, 1000), nullptr);
    EXPECT_EQ(mic.Start("", true, 1, -5), nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 3);
    EXPECT_FALSE(mic.IsRecording("No Such Mic"));
}

}  // namespace
