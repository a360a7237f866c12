/*
 * Plays the bridge game in voice mode with a simulated microphone and simulated permission
 * answers. The test is first refused the microphone and stays in the chooser, then is granted it
 * and starts the level. From there a held pointer and the set loudness together decide how fast
 * the bridge grows, until the chicken crosses and the microphone is taken away.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/game/GameManager.h"
#include "engine/device/Permissions.h"
#include "engine/device/SimulatedMicrophone.h"
#include "engine/device/SimulatedPermissions.h"
#include "engine/sdk/PlatformServices.h"
#include "minigames/scream_chicken/stickbridge/SBridge_LevelMap.h"
#include "tests/minigames/scream_chicken/stickbridge/StickBridgeRoad.h"

namespace {

using engine::device::PermissionAnswer;
using engine::device::SimulatedMicrophone;
using Quillo::Minigame::StickBridge::SBridge_Platform;
using stickbridgetest::StickBridgeRoadTest;

class StickBridgeVoiceTest : public StickBridgeRoadTest {
protected:
    void SetUp() override {
        StickBridgeRoadTest::SetUp();
        // Install takes over ownership, so the raw pointer is taken before the move; it is how the
        // test changes loudness and devices later. The base SetUp runs first because E() is used
        // here.
        auto owned = std::make_unique<SimulatedMicrophone>();
        mic = owned.get();
        E().System<engine::PlatformServices>().Install(std::move(owned));
    }
    engine::device::SimulatedPermissions& Perms() {
        // A cast to a reference throws std::bad_cast if other permissions are installed, instead
        // of handing back null.
        return dynamic_cast<engine::device::SimulatedPermissions&>(
            E().System<engine::PlatformServices>().permissions());
    }
    SimulatedMicrophone* mic = nullptr;
};

TEST_F(StickBridgeVoiceTest, AShoutGrowsTheBridgeByLoudnessOnceTheMicrophoneIsAllowed) {
    StartApp();
    Open();
    const char* record = engine::device::Permissions::kRecordAudio;
    Perms().SetAnswer(record, PermissionAnswer::Denied);
    ASSERT_TRUE(ClickUi("UiChooseControl/BtnVoice"));
    RunSeconds(0.5);
    EXPECT_TRUE(Shown("UiChooseControl"));
    EXPECT_TRUE(Shown("UiChooseControl/ObjWarning"));
    EXPECT_TRUE(Events("corvid_level_start").empty());

    Perms().SetAnswer(record, PermissionAnswer::Granted);
    ASSERT_TRUE(ClickUi("UiChooseControl/BtnVoice"));
    RunSeconds(0.5);
    EXPECT_FALSE(Shown("UiChooseControl"));
    EXPECT_EQ(GM()->MINIGAME_CURRENT_MODE, 1);
    auto starts = EventsOf("corvid_level_start", "lvl_scream_chicken_voice");
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0]["params"]["level"], 1);
    EXPECT_TRUE(Shown("UiIngame/VoiceBar"));
    EXPECT_EQ(TextOf("UiIngame/Instruction/TxtTut"), "Hold the screen and shout to grow the bridge");

    // Holding while quiet (0.04): nothing grows; at 0.1 the bridge grows at 2 x 3/8 units a second.
    auto& input = engine::Input::Of(E());
    // The wanted length starts at 0.1 and stays there through a quiet second. The next second at
    // 0.75 units a second brings it to 0.1 + 0.75 = 0.85; the 0.03 tolerance allows for about 0.04
    // s of growth.
    mic->SetConstantLoudness(0.04f);
    input.InjectPointerDown(0, kPlayArea);
    RunSeconds(1.0);
    EXPECT_TRUE(Shown("UiIngame/RecordingObject"));
    EXPECT_FLOAT_EQ(Chicken()->WantedBridgeLength(), 0.1f);
    mic->SetConstantLoudness(0.1f);
    RunSeconds(1.0);
    EXPECT_NEAR(Chicken()->WantedBridgeLength(), 0.85f, 0.03f);
    // A loud shout grows at full speed up to the next platform; no note sounds while a voice bridge grows.
    mic->SetConstantLoudness(0.5f);
    SBridge_Platform* next = NextOnMap();
    float foot = Chicken()->CurrentPlatform()->childBridge->transform()->position().x;
    // Aims for the middle of the next platform, measured from the bridge's foot. The extra 0.2
    // makes up for the visible bridge trailing the wanted length at full speed.
    float wanted = next->GetCenterPoint().x - foot + 0.2f;
    ASSERT_TRUE(RunUntil([&] { return Chicken()->WantedBridgeLength() >= wanted; }, 5.0));
    // Silence comes before the release, so the last frame adds no loud growth to the length just
    // reached.
    mic->SetConstantLoudness(0.0f);
    input.InjectPointerUp(0, kPlayArea);
    RunFrames(1);
    EXPECT_FALSE(Shown("UiIngame/RecordingObject"));
    EXPECT_EQ(Played("SBridge_Piano_Note0"), 0);
    ASSERT_TRUE(UntilReady());
    EXPECT_EQ(Chicken()->CurrentPlatform(), next);

    // Without any microphone device the warning shows; the level keeps running.
    mic->SetDevices({});
    RunFrames(2);
    EXPECT_TRUE(Shown("Overlay/NoMicroDetected"));
    EXPECT_TRUE(Chicken()->IsControllable());
}

}  // namespace
