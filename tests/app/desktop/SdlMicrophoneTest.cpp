#include <gtest/gtest.h>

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
    mic.Tick(0.6);
    EXPECT_FALSE(mic.IsRecording(""));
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
