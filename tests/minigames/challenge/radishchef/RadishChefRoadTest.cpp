#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/ui/UIInGameNormal.h"
#include "engine/device/SimulatedMicrophone.h"
#include "engine/device/SimulatedPermissions.h"
#include "engine/sdk/PlatformServices.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Text.h"
#include "minigames/challenge/radishchef/SlicewellGameplay.h"
#include "minigames/challenge/radishchef/SlicewellManager.h"
#include "minigames/challenge/radishchef/UIChooseSkinCut.h"
#include "tests/minigames/challenge/ChallengeRoadFixture.h"

namespace {

using Challenge::Slicewell::SlicewellManager;
using engine::device::PermissionAnswer;
using engine::device::SimulatedMicrophone;

class RadishChefRoadTest : public challengetest::ChallengeRoadTest {
protected:
    SlicewellManager* M() { return SlicewellManager::Instance; }
    void OpenFromTile() {
        ClickTileAt(static_cast<int>(LEVEL_NAME::LVL_CUT_CHALLENGE), "Cut Challenge");
        RunSeconds(1.0);
        ASSERT_EQ(E().scenes().sceneCount(), 2);
        EXPECT_EQ(E().scenes().GetSceneAt(1)->name(), "Minigame_LVL_CUT_CHALLENGE");
        ASSERT_NE(M(), nullptr);
    }
    // One jolt of the device, then a rest longer than the detector's interval.
    void Shake() {
        auto& input = engine::Input::Of(E());
        input.SetAcceleration({6, 0, -1});
        RunFrames(1);
        input.SetAcceleration({0, 0, -1});
        RunSeconds(0.3);
    }
    engine::device::SimulatedPermissions& Perms() {
        return dynamic_cast<engine::device::SimulatedPermissions&>(
            E().System<engine::PlatformServices>().permissions());
    }
    bool BarShown() { return Ui()->uiInGameNormal->gameObject()->activeSelf(); }
    std::vector<nlohmann::json> Chosen(const std::string& type) {
        std::vector<nlohmann::json> out;
        for (auto& e : Events("corvid_select_content"))
            if (e["params"].value("content_type", "") == type) out.push_back(e);
        return out;
    }
};

TEST_F(RadishChefRoadTest, ShakesCutTheRadishAReplayKeepsTheModeAndTheBackButtonChoosesAgain) {
    StartApp();
    OpenFromTile();
    EXPECT_TRUE(Active("UIChooseMode"));
    EXPECT_TRUE(BarShown());
    EXPECT_FALSE(Active("ButtonBack"));
    EXPECT_TRUE(Click("UIChooseMode/ButtonShake"));
    RunFrames(2);
    EXPECT_FALSE(Active("UIChooseMode"));
    EXPECT_TRUE(Active("ButtonBack"));
    EXPECT_FALSE(BarShown());
    EXPECT_EQ(GM()->isPlaying, 1);
    EXPECT_EQ(Chosen("control_select").size(), 1u);

    // The starting shake makes no slice; each later one makes one.
    RunSeconds(0.5);
    Shake();
    EXPECT_TRUE(M()->gameplay->isStartCut);
    EXPECT_EQ(M()->numTapCutNow, 0);
    EXPECT_TRUE(Active("Gameplay/TxtTut"));
    for (int i = 0; i < 3; ++i) Shake();
    EXPECT_EQ(M()->numTapCutNow, 3);
    EXPECT_FALSE(Active("Gameplay/TxtTut"));
    EXPECT_EQ(E().prefs().GetInt("TutCut1", 0), 1);
    RunSeconds(11.5);
    EXPECT_TRUE(Active("UIGameWin"));
    EXPECT_EQ(E().prefs().GetInt("highscoreCutShake", 0), 3);
    EXPECT_EQ(E().prefs().GetInt("currentCutNgang", 0), 2);
    ExpectOneEvent("corvid_level_win", 1, "lvl_cut_challenge_shake");

    // A replay keeps the mode; from level 2 the radish chooser comes first and holds the cutting.
    Click("UIGameWin/BtnReplay");
    RunSeconds(1.0);
    ASSERT_NE(M(), nullptr);
    EXPECT_FALSE(Active("UIChooseMode"));
    EXPECT_TRUE(Active("UIChooseTheme"));
    EXPECT_FALSE(Active("Gameplay"));
    Shake();
    EXPECT_FALSE(M()->gameplay->isStartCut);
    EXPECT_TRUE(Click("UIChooseTheme/BtnSkinOne"));
    EXPECT_EQ(Chosen("skin_select").size(), 1u);
    RunSeconds(0.6);
    EXPECT_TRUE(Active("Gameplay"));
    Shake();
    Shake();
    EXPECT_EQ(M()->numTapCutNow, 1);

    // Back: the mode is forgotten and the mode screen shows again; the quit is logged.
    // The button reloads the scene it sits in, so only its effect is checked.
    EXPECT_TRUE(engine::UiDriver(E()).IsClickable("ChallengeCanvas/ButtonBack"));
    Click("ButtonBack");
    RunSeconds(1.0);
    ASSERT_NE(M(), nullptr);
    EXPECT_EQ(GM()->isPlaying, 0);
    EXPECT_TRUE(Active("UIChooseMode"));
    // A quit goes out as a lose event with the quit reason, naming the mode left.
    ExpectOneEvent("corvid_level_lose", 2, "lvl_cut_challenge_shake");
    EXPECT_EQ(E().prefs().GetInt("currentCutNgang", 0), 2);

    RestartApp();
    StartApp();
    OpenFromTile();
    EXPECT_TRUE(Active("UIChooseMode"));
    EXPECT_TRUE(Click("UIChooseMode/ButtonShake"));
    EXPECT_TRUE(Active("UIChooseTheme"));
}

TEST_F(RadishChefRoadTest, VoiceWaitsForTheMicrophoneAndALongShoutCutsOnce) {
    auto owned = std::make_unique<SimulatedMicrophone>();
    SimulatedMicrophone* mic = owned.get();
    E().System<engine::PlatformServices>().Install(std::move(owned));
    E().prefs().SetInt("currentCutNgang", 4);
    StartApp();
    OpenFromTile();
    Perms().SetAnswer(engine::device::Permissions::kRecordAudio, PermissionAnswer::Denied);
    EXPECT_TRUE(Click("UIChooseMode/ButtonVoice"));
    RunSeconds(1.0);
    EXPECT_TRUE(Active("UIChooseMode"));
    EXPECT_TRUE(Active("UIChooseMode/TextWarningNoMic"));
    Perms().SetAnswer(engine::device::Permissions::kRecordAudio, PermissionAnswer::Granted);
    // From the start of the recording: quiet, a shout that starts the knife, a long one that slices once, a
    // fall below the end level, a last shout.
    mic->SetLoudnessScript(
        {{0.0f, 2.0}, {0.3f, 0.3}, {0.0f, 0.3}, {0.4f, 1.5}, {0.04f, 0.3}, {0.3f, 0.3}, {0.0f, 1.0}});
    EXPECT_TRUE(Click("UIChooseMode/ButtonVoice"));
    RunSeconds(1.5);
    EXPECT_FALSE(Active("UIChooseMode"));
    EXPECT_EQ(GM()->isPlaying, 2);
    EXPECT_EQ(Chosen("voice_select").size(), 1u);
    // The last radish look: declining the chooser still lets the knife go.
    EXPECT_TRUE(Click("UIChooseTheme/BtnClose"));
    RunSeconds(5.5);
    EXPECT_TRUE(M()->gameplay->isStartCut);
    EXPECT_EQ(M()->numTapCutNow, 2);
    RunSeconds(9.0);
    EXPECT_TRUE(Active("UIGameWin"));
    EXPECT_EQ(E().prefs().GetInt("highscoreCutVoice", 0), 2);
    EXPECT_EQ(E().prefs().GetInt("highscoreCutShake", 0), 0);
    EXPECT_EQ(E().prefs().GetInt("currentCutNgang", 0), 1);
}

// Shouts that come faster than the knife's 0.1 s stroke each cut a slice of their own: five shouts four
// frames apart cut five.
TEST_F(RadishChefRoadTest, ShoutsDuringTheKnifeStrokeEachCutASlice) {
    auto owned = std::make_unique<SimulatedMicrophone>();
    SimulatedMicrophone* mic = owned.get();
    E().System<engine::PlatformServices>().Install(std::move(owned));
    StartApp();
    OpenFromTile();
    Perms().SetAnswer(engine::device::Permissions::kRecordAudio, PermissionAnswer::Granted);
    constexpr double kTwoFrames = 2.0 / 60.0;
    std::vector<SimulatedMicrophone::LoudnessStep> script = {{0.0f, 2.0}, {0.3f, 0.3}, {0.0f, 0.3}};
    for (int i = 0; i < 5; ++i) {
        script.push_back({0.3f, kTwoFrames});
        script.push_back({0.0f, kTwoFrames});
    }
    script.push_back({0.0f, 1.0});
    mic->SetLoudnessScript(script);
    EXPECT_TRUE(Click("UIChooseMode/ButtonVoice"));
    RunSeconds(1.5);
    ASSERT_EQ(GM()->isPlaying, 2);
    RunSeconds(1.5);
    EXPECT_TRUE(M()->gameplay->isStartCut);
    EXPECT_EQ(M()->numTapCutNow, 0);
    RunSeconds(1.0);
    EXPECT_EQ(M()->numTapCutNow, 5);
    EXPECT_EQ(M()->txtNumCutNow->text(), "5");
}

}  // namespace
