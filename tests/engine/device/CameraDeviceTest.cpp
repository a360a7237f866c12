/*
 * Drives the simulated camera device by hand: a test opens a texture by camera name, size and
 * rate, plays it, calls Tick with elapsed seconds and reads frame counts and pixels. Frame counts
 * follow from the ticked time alone, with no real clock involved. A texture receives frames
 * between Play and Stop, not before or after.
 */
#include <gtest/gtest.h>

#include "engine/device/SimulatedCameraDevice.h"
#include "tests/engine/sdk/platform/PlatformTestSupport.h"

using engine::device::SimulatedCameraDevice;

namespace {

TEST(SimulatedCameraDevice, OpensAtTheCamerasLimitWithItsOrientation) {
    SimulatedCameraDevice cameras;
    // The fields are name, front facing, width, height, rotation angle and vertical mirroring, as
    // the checks below read them back.
    cameras.SetDevices({{"Back", false, 1920, 1080, 0, false}, {"Selfie", true, 1280, 720, 90, true}});
    auto devices = cameras.Devices();
    ASSERT_EQ(devices.size(), 2u);
    EXPECT_FALSE(devices[0].isFrontFacing);
    EXPECT_TRUE(devices[1].isFrontFacing);

    auto texture = cameras.Open("Selfie", 1920, 1080, 30);
    ASSERT_TRUE(texture);
    // The request for 1920 x 1080 is cut down to the 1280 x 720 this camera offers.
    EXPECT_EQ(texture->Width(), 1280);
    EXPECT_EQ(texture->Height(), 720);
    EXPECT_EQ(texture->VideoRotationAngle(), 90);
    EXPECT_TRUE(texture->VideoVerticallyMirrored());
    EXPECT_EQ(cameras.Open("", 640, 480, 0)->DeviceName(), "Back") << "no name: the first camera";
}

TEST(SimulatedCameraDevice, PlayingTexturesReceiveFramesAtTheirRate) {
    SimulatedCameraDevice cameras;
    auto texture = cameras.Open("", 64, 32, 30);
    ASSERT_TRUE(texture);
    cameras.Tick(0.5);
    EXPECT_EQ(texture->FrameCount(), 0) << "not playing yet";
    std::vector<uint8_t> black = texture->GetPixels32();
    ASSERT_EQ(black.size(), 64u * 32u * 4u);
    for (size_t i = 0; i < black.size(); i += 4)
        ASSERT_TRUE(black[i] == 0 && black[i + 1] == 0 && black[i + 2] == 0 && black[i + 3] == 255)
            << "opaque black before the first frame, pixel " << i / 4;

    texture->Play();
    for (int i = 0; i < 60; ++i) cameras.Tick(1.0 / 60.0);
    // 60 ticks of 1/60 s make one second, which gives 30 frames at the 30 per second asked for in
    // Open.
    EXPECT_EQ(texture->FrameCount(), 30);
    std::vector<uint8_t> frame = texture->GetPixels32();
    EXPECT_NE(frame, black);
    // One more frame's time brings the count to 31, the number that must still stand after Stop.
    cameras.Tick(1.0 / 30.0);
    EXPECT_TRUE(texture->DidUpdateThisFrame());
    EXPECT_NE(texture->GetPixels32(), frame) << "the test pattern moves";

    texture->Stop();
    cameras.Tick(1.0);
    EXPECT_FALSE(texture->DidUpdateThisFrame());
    EXPECT_EQ(texture->FrameCount(), 31);
}

TEST(SimulatedCameraDevice, UsesTheTestsFrameGenerator) {
    SimulatedCameraDevice cameras;
    cameras.SetFrameGenerator([](const std::string&, int index, int, int, std::vector<uint8_t>& rgba) {
        std::fill(rgba.begin(), rgba.end(), static_cast<uint8_t>(index));
    });
    auto texture = cameras.Open("", 4, 4, 10);
    texture->Play();
    cameras.Tick(0.35);  // three frames due: only the newest is drawn
    EXPECT_EQ(texture->FrameCount(), 3);
    // Frames 0, 1 and 2 fell due in 0.35 s at 10 per second. The generator fills the buffer with
    // the index, so a 2 shows that the newest one was drawn.
    EXPECT_EQ(texture->GetPixels32()[0], 2);
    texture.reset();
    cameras.Tick(0.1);  // a dropped texture is forgotten
}

TEST(SimulatedCameraDevice, NoCameraGivesNoTexture) {
    platformtest::LogCapture log;
    SimulatedCameraDevice cameras;
    EXPECT_EQ(cameras.Open("Periscope", 10, 10, 30), nullptr);
    // The call above failed because no camera has that name; from here on the list holds no camera
    // at all.
    cameras.SetDevices({});
    EXPECT_EQ(cameras.Open("", 10, 10, 30), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no camera"));
}

}  // namespace
