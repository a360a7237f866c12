/*
 * Feeds the simulated microphone with a loudness script or a sample function, advances it with
 * Tick and checks what lands in the clip. Start hands out the clip that later ticks write into,
 * and GetPosition tells where the next sample goes. A looping clip is overwritten lap after lap,
 * while a one-shot recording ends once it is full.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/device/SimulatedMicrophone.h"
#include "tests/engine/sdk/platform/PlatformTestSupport.h"

using engine::device::AudioClipData;
using engine::device::SimulatedMicrophone;

namespace {

// The magnitude of the newest sample, as the voice games read it.
float NewestLoudness(const SimulatedMicrophone& mic, const AudioClipData& clip) {
    // The position is the next index to be written, so the newest sample lies one before it. At
    // position 0 the answer is silence, which also holds for a looping clip that has just wrapped
    // to its start.
    int position = mic.GetPosition("");
    if (position - 1 < 0) return 0.0f;
    std::vector<float> one(1);
    clip.GetData(one, position - 1);
    return std::fabs(one[0]);
}

TEST(SimulatedMicrophone, LoudnessFollowsTheScript) {
    SimulatedMicrophone mic;
    mic.SetLoudnessScript({{0.25f, 0.5}, {0.8f, 0.5}});
    auto clip = mic.Start("", true, 5, 44100);
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->Channels(), 1);
    EXPECT_EQ(clip->SampleCount(), 5 * 44100);
    EXPECT_EQ(NewestLoudness(mic, *clip), 0.0f) << "nothing written before the first frame";

    std::vector<float> heard;
    for (int frame = 0; frame < 90; ++frame) {  // 1.5 s at 60 frames per second
        mic.Tick(1.0 / 60.0);
        heard.push_back(NewestLoudness(mic, *clip));
    }
    // heard[i] is read after i + 1 frames: heard[28] at about 0.48 s is still in the first half
    // second, heard[31] at 0.53 s in the second, and heard[70] at 1.18 s is past the script.
    EXPECT_FLOAT_EQ(heard[10], 0.25f);
    EXPECT_FLOAT_EQ(heard[28], 0.25f);
    EXPECT_FLOAT_EQ(heard[31], 0.8f);
    EXPECT_FLOAT_EQ(heard[58], 0.8f);
    EXPECT_FLOAT_EQ(heard[70], 0.0f) << "silence after the script";
    EXPECT_TRUE(mic.IsRecording(SimulatedMicrophone::kDefaultDevice));
    mic.End("");
    EXPECT_FALSE(mic.IsRecording(""));
    EXPECT_EQ(mic.GetPosition(""), 0);
}

TEST(SimulatedMicrophone, LoopingClipWrapsForWritesAndReads) {
    SimulatedMicrophone mic;
    // A sample's value is its own time in seconds, so reading it back tells which lap wrote it.
    mic.SetSampleFunction([](double t) { return static_cast<float>(t); });
    auto clip = mic.Start("", true, 1, 1000);
    ASSERT_TRUE(clip);
    for (int i = 0; i < 15; ++i) mic.Tick(0.1);
    // 15 ticks of 0.1 s at 1000 samples per second write 1500 samples into a clip of 1000, so the
    // second lap stands at 500.
    EXPECT_EQ(mic.GetPosition(""), 500);
    std::vector<float> around = clip->GetData(998, 4);  // the old lap's end, then the new lap's start
    ASSERT_EQ(around.size(), 4u);
    EXPECT_NEAR(around[0], 0.998f, 1e-6);
    EXPECT_NEAR(around[1], 0.999f, 1e-6);
    EXPECT_NEAR(around[2], 1.000f, 1e-6);
    EXPECT_NEAR(around[3], 1.001f, 1e-6);
    EXPECT_NEAR(clip->GetData(-1, 1)[0], 0.999f, 1e-6) << "a negative offset counts from the end";
}

TEST(SimulatedMicrophone, OneShotRecordingStopsWhenFull) {
    SimulatedMicrophone mic;
    mic.SetConstantLoudness(0.5f);
    auto clip = mic.Start("", false, 1, 100);
    mic.Tick(0.6);
    EXPECT_TRUE(mic.IsRecording(""));
    // The ticks now add up to 1.2 s for a clip of one second, and without looping the recording
    // must end instead of wrapping.
    mic.Tick(0.6);
    EXPECT_FALSE(mic.IsRecording(""));
    // The sign is left open; the magnitude must be 0.5 in the whole clip, up to its last sample.
    for (float s : clip->Samples()) EXPECT_FLOAT_EQ(std::fabs(s), 0.5f);
}

TEST(SimulatedMicrophone, NoDeviceOrBadArgumentsGiveNoClip) {
    platformtest::LogCapture log;
    SimulatedMicrophone mic;
    EXPECT_EQ(mic.Start("Headset", true, 5, 44100), nullptr);
    EXPECT_EQ(mic.Start("", true, 0, 44100), nullptr);
    mic.SetDevices({});
    EXPECT_TRUE(mic.Devices().empty());
    EXPECT_EQ(mic.Start("", true, 5, 44100), nullptr);
    mic.Tick(0.1);
    EXPECT_FALSE(mic.IsRecording(""));
    EXPECT_EQ(mic.GetPosition(""), 0);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no microphone"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Headset"));
}

}  // namespace
