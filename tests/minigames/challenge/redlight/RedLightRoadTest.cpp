/*
 * Plays the red and green light minigame through its real interface, from a lobby tile or as a
 * challenge, and checks what each run leaves on screen, in the preferences and in the event log.
 * The fixture's helpers hold the stick while the light is green and drop it otherwise, which is
 * how a run gets to the finish. The first test wins a level, then loses the next one by moving on
 * red once the shield is gone. The other two cover a challenge win followed by a time-out, and a
 * time-out in free play. Saved levels carry from one run to the next, so the order of steps inside
 * a test matters.
 */
#include <gtest/gtest.h>

#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Text.h"
#include "minigames/challenge/redlight/AllMap.h"
#include "minigames/challenge/redlight/GreenRedLightManager.h"
#include "minigames/challenge/redlight/PlayerMove.h"
#include "minigames/challenge/redlight/UIChooseSkinSquid.h"
#include "minigames/challenge/skeleton/SkinManagerAll.h"
#include "tests/minigames/challenge/ChallengeRoadFixture.h"

namespace {

using Challenge::RedLight::GreenRedLightManager;

class RedLightRoadTest : public challengetest::ChallengeRoadTest {
protected:
    // Read afresh on each call, because the tests leave the minigame and open it again.
    GreenRedLightManager* M() { return GreenRedLightManager::Ins; }
    void OpenFromTile() {
        ClickTile("greenred", "Red Light Green Light");
        RunSeconds(2.0);
        ASSERT_EQ(E().scenes().sceneCount(), 2);
        EXPECT_EQ(E().scenes().GetSceneAt(1)->name(), "Minigame_greenred");
        ASSERT_NE(M(), nullptr);
    }
    // A missing object or a missing text component gives an empty string, so a wrong path shows up
    // as a failed comparison instead of a null access.
    std::string Text(const std::string& path) {
        engine::SceneObject* o = engine::UiDriver(E()).Find(ScenePath(path));
        auto* t = o ? o->GetComponent<engine::Text>() : nullptr;
        return t ? t->text() : "";
    }
    // Pushes the stick up; the player runs while it is held.
    void HoldStick() {
        engine::Vector2 c = Centre("Joystick");
        Press(c);
        MoveTo({c.x, c.y + 80});
        MoveTo({c.x, c.y + 160});
        held_ = true;
    }
    void LetGo() {
        engine::Vector2 c = Centre("Joystick");
        // Lifts the pointer where HoldStick left it, 160 above the stick's centre.
        Release({c.x, c.y + 160});
        held_ = false;
    }
    // Runs on green, lets go as soon as the light turns yellow, until the game ends.
    void RunToFinish() {
        // The cap of 3600 frames ends the loop even if the game never finishes. The light is read
        // before each frame runs, so a change is answered before the player moves again.
        for (int frame = 0; frame < 60 * 60 && !M()->isDoneGame; ++frame) {
            bool green = M()->numTraffic == 2;
            if (green && !held_) HoldStick();
            if (!green && held_) LetGo();
            RunFrames(1);
        }
        // The game can end with the stick still held; releasing it keeps held_ right for the next
        // run.
        if (held_) LetGo();
    }
    bool held_ = false;
};

TEST_F(RedLightRoadTest, FromItsTileTheOpenTrackIsWonThenAMoveInRedLosesOnceTheShieldIsSpent) {
    StartApp();
    OpenFromTile();
    EXPECT_EQ(GM()->typeLevelPlay, TypeLevelPlay::NORMAL);
    EXPECT_EQ(Text("TxtLevel"), "LEVEL 1");
    EXPECT_TRUE(Active("MissionTime"));
    EXPECT_FALSE(Active("UIChooseTheme"));
    EXPECT_TRUE(M()->objArrowTut->activeSelf());
    EXPECT_EQ(M()->objMapNew->gameObject()->name(), "Map_0");
    // A bird wanders in the upper part of the screen, 0.65 pixels a frame.
    for (int frame = 0; frame < 3; ++frame) {
        engine::Vector2 at = Centre("Bird");
        // On a 1080 by 1920 screen these bounds are 20 to 80 percent across and 60 to 90 percent
        // up.
        EXPECT_TRUE(at.x >= 216 && at.x <= 864 && at.y >= 1152 && at.y <= 1728) << at.x << ", " << at.y;
        RunFrames(1);
        EXPECT_NEAR(engine::Vector2::Distance(at, Centre("Bird")), 0.65f, 0.01f);
    }

    RunToFinish();
    EXPECT_FALSE(M()->playMove->isGameLose);
    // The level and the win event are written at the win, before the win screen's delay.
    EXPECT_FALSE(Active("UIGameWin"));
    // The saved number is one less than the level shown: winning LEVEL 1 on Map_0 stores 1, which
    // opens Map_1 next.
    EXPECT_EQ(E().prefs().GetInt("level_normal_green", 0), 1);
    ExpectOneEvent("corvid_level_win", 1);
    RunSeconds(2.0);
    EXPECT_TRUE(Active("UIGameWin"));
    auto starts = Events("corvid_level_start");
    ASSERT_FALSE(starts.empty());
    EXPECT_EQ(starts.back()["params"]["mode_play"], "greenred");
    EXPECT_EQ(starts.back()["params"]["level"], 1);
    // Counted again after the delay, to show that the win screen does not log a second event.
    ExpectOneEvent("corvid_level_win", 1);
    Click("UIGameWin/BtnHome");
    RunSeconds(1.5);
    EXPECT_EQ(E().scenes().sceneCount(), 1);

    // Level 2: the theme chooser opens first and holds the light, the stick and the countdown.
    OpenFromTile();
    EXPECT_EQ(M()->objMapNew->gameObject()->name(), "Map_1");
    EXPECT_TRUE(Active("UIChooseTheme"));
    EXPECT_FALSE(Active("Joystick"));
    EXPECT_FALSE(Active("UIChooseTheme/BtnSkinOne/Video"));
    // Compared exactly below, since a held light must not lose even one frame's time.
    float green = M()->timeGreenLight;
    RunSeconds(1.0);
    EXPECT_EQ(M()->timeGreenLight, green);
    EXPECT_FALSE(M()->objMapNew->IsPlaying());
    int offered = M()->uIChooseSkinSquid->numThemeOne;
    // The offer has to differ from the current skin, or the check after the click would pass
    // without any change.
    EXPECT_NE(offered, M()->skinManager->numSkinNow);
    EXPECT_TRUE(Click("UIChooseTheme/BtnSkinOne"));
    RunFrames(2);
    EXPECT_EQ(M()->skinManager->numSkinNow, offered);
    EXPECT_EQ(E().prefs().GetInt("free_greenred", 0), 1);
    EXPECT_TRUE(Active("Joystick"));
    EXPECT_TRUE(M()->objMapNew->IsPlaying());

    // The first shield is free; it takes one red and goes at the next green.
    EXPECT_TRUE(Active("BtnShield/Free"));
    EXPECT_TRUE(Click("BtnShield"));
    EXPECT_TRUE(M()->playMove->isHaveShield);
    EXPECT_EQ(E().prefs().GetInt("TutShield", 0), 1);
    ASSERT_TRUE(RunUntil([this] { return M()->isStopKill; }, 8.0));
    HoldStick();
    RunSeconds(0.5);
    EXPECT_FALSE(M()->playMove->isGameLose);
    LetGo();
    // With the half second of running this comes to about 1.4 s of the red, so it is still on; the
    // 0.2 s window that follows spans its end at 1.5 s.
    RunSeconds(0.9);
    EXPECT_TRUE(M()->isStopKill) << "the red lasts 1.5 s";
    ASSERT_TRUE(RunUntil([this] { return !M()->isStopKill; }, 0.2));
    RunFrames(2);
    EXPECT_FALSE(M()->playMove->isHaveShield);
    EXPECT_TRUE(Active("BtnShield/Video"));
    ASSERT_TRUE(RunUntil([this] { return M()->isStopKill; }, 8.0));
    HoldStick();
    // Three frames of running are enough to lose now, where half a second was survived with the
    // shield.
    RunFrames(3);
    EXPECT_TRUE(M()->playMove->isGameLose);
    LetGo();
    RunSeconds(2.0);
    EXPECT_TRUE(Active("UILoseNormal"));
    ExpectOneEvent("corvid_level_lose", 2);
    EXPECT_EQ(E().prefs().GetInt("level_normal_green", 0), 1);

    // The next run starts on level 2 again; its offers now cost a video.
    RestartApp();
    StartApp();
    OpenFromTile();
    EXPECT_EQ(Text("TxtLevel"), "LEVEL 2");
    EXPECT_TRUE(Active("UIChooseTheme/BtnSkinOne/Video"));
}

TEST_F(RedLightRoadTest, ChallengeFromTheLobbyAdvancesPastTheLastMapToTheSecondThenTimesOut) {
    StartApp();
    // Set before the minigame opens, so the run starts on Map_2. Winning there stores 1, not 0,
    // and the next challenge opens Map_1.
    E().prefs().SetInt("level_normal_green", 2);
    PlayChallengeAt("greenred");
    RunSeconds(2.0);
    ASSERT_NE(M(), nullptr);
    EXPECT_EQ(GM()->typeLevelPlay, TypeLevelPlay::CHALLENGE);
    EXPECT_EQ(M()->objMapNew->gameObject()->name(), "Map_2");
    EXPECT_FALSE(Active("BtnShield"));
    EXPECT_FALSE(Active("TxtLevel"));
    EXPECT_TRUE(M()->objMapNew->IsPlaying());
    int display = GM()->LevelDisplay;

    RunToFinish();
    EXPECT_FALSE(M()->playMove->isGameLose);
    // The level moves on in a challenge too, at the win.
    EXPECT_FALSE(Active("UIGameWin"));
    EXPECT_EQ(E().prefs().GetInt("level_normal_green", 0), 1);
    RunSeconds(2.0);
    EXPECT_TRUE(Active("UIGameWin"));
    EXPECT_EQ(GM()->LevelDisplay, display + 1);
    EXPECT_TRUE(Events("corvid_level_win").empty());
    Click("UIGameWin/BtnHome");
    RunSeconds(1.5);

    // Standing still until the countdown runs out: the challenge lose screen logs the loss.
    PlayChallengeAt("greenred");
    RunSeconds(2.0);
    ASSERT_NE(M(), nullptr);
    EXPECT_EQ(M()->objMapNew->gameObject()->name(), "Map_1");
    RunSeconds(30.0);
    EXPECT_TRUE(M()->playMove->isGameLose);
    EXPECT_TRUE(Active("UIGameLose"));
    auto loses = Events("corvid_level_lose");
    ASSERT_EQ(loses.size(), 1u);
    EXPECT_EQ(loses[0]["params"]["mode_play"], "greenred");
}

// Differs from a loss by moving on red, which logs a lose event in free play.
TEST_F(RedLightRoadTest, AFreePlayTimeOutShowsTheNormalLoseScreenWithoutALoseEvent) {
    StartApp();
    OpenFromTile();
    RunSeconds(31.0);
    EXPECT_TRUE(M()->playMove->isGameLose);
    EXPECT_TRUE(Active("UILoseNormal"));
    EXPECT_TRUE(Events("corvid_level_lose").empty());
}

}  // namespace
