#include <gtest/gtest.h>

#include <cmath>

#include "core/kits/MissionCount.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/storage/PreferenceStore.h"
#include "minigames/challenge/striking/LevelController.h"
#include "minigames/challenge/striking/Obstacle.h"
#include "minigames/challenge/striking/PlayerController.h"
#include "tests/minigames/challenge/ChallengeTileTest.h"

namespace {

using Challenge::StrikingTiger::LevelController;
using Challenge::StrikingTiger::Obstacle;
using Challenge::StrikingTiger::PlayerController;

TEST(StrikingSideTest, TheMiddleColumnThrowsRight) {
    EXPECT_TRUE(PlayerController::IsLeftOf(539.0f, 1080));
    EXPECT_FALSE(PlayerController::IsLeftOf(540.0f, 1080));
    EXPECT_FALSE(PlayerController::IsLeftOf(540.0f, 1081));  // the width halved in whole pixels
    EXPECT_TRUE(PlayerController::IsLeftOf(539.9f, 1081));
}

class StrikingRoadTest : public testsupport::ChallengeTileTest {
protected:
    LevelController* L() { return LevelController::Instance; }
    // The lowest row still above the character.
    Obstacle* NextRow() {
        float y = L()->playerController->transform()->position().y;
        for (auto& row : L()->listObtacles)
            if (row && row->transform()->position().y > y - 0.8f)
                return row.get();  // until clear of its walls
        return nullptr;
    }
    void Hop(bool left) { TapWorld({left ? 200.0f : 880.0f, 1100.0f}); }
    // Plays like a careful player until the run ends or the count reaches rows: hovers under the next row
    // drifting towards its gap, and climbs through once under it.
    void Climb(int rows, double maxSeconds) {
        double sinceHop = 1.0;
        for (double t = 0; t < maxSeconds && !L()->isDoneGame && L()->missionCount->numNow < rows;
             t += kFrame) {
            PlayerController* p = L()->playerController.get();
            Obstacle* row = NextRow();
            if (!row) break;
            engine::Vector3 at = p->transform()->position();
            float vy = p->rigiBody->velocity().y;
            float gap = row->objObstcle1->transform()->position().x + 3.0f;
            float rowY = row->transform()->position().y;
            bool under = std::fabs(at.x - gap) < 0.25f;
            float step = p->forceX * 0.15f;
            bool hop = false, left = at.x > gap;
            if (under && sinceHop > 0.15) {
                hop = true;
                left = std::fabs(at.x - step - gap) < std::fabs(at.x + step - gap);
            } else if (!under) {
                hop = vy < 0.0f && at.y < rowY - 3.6f;
            }
            if (hop) {
                Hop(left);
                sinceHop = 0;
                t += kFrame;
            } else {
                RunFrames(1);
                sinceHop += kFrame;
            }
        }
    }
};

TEST_F(StrikingRoadTest, FreePlayClimbsThroughGapsFallsOutAndKeepsTheBestScore) {
    StartApp();
    ClickTile("striking", "Striking Tiger");
    LevelController* l = L();
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->listObtacles.size(), 10u);
    EXPECT_TRUE(Active("PickerPanel"));
    EXPECT_TRUE(l->objTut->activeInHierarchy());
    auto* body = l->playerController->rigiBody.get();
    EXPECT_EQ(body->bodyType(), engine::RigidbodyType2D::Kinematic);
    // The first hop wakes the body and clears the hint and the picker.
    Hop(false);
    EXPECT_EQ(body->bodyType(), engine::RigidbodyType2D::Dynamic);
    EXPECT_FALSE(l->playerController->isLeft);
    EXPECT_FALSE(Active("PickerPanel"));
    EXPECT_FALSE(l->objTut->activeInHierarchy());
    EXPECT_FALSE(Active("TxtHighScores"));
    Climb(3, 20.0);
    ASSERT_FALSE(l->isDoneGame);
    EXPECT_EQ(l->missionCount->numNow, 3);
    EXPECT_EQ(l->listObtacles.size(), 10u);  // rows recycled as they leave the bottom
    // Then no more taps: it falls out of the view.
    ASSERT_TRUE(RunUntil([&] { return l->isDoneGame; }, 5.0));
    RunSeconds(0.6);
    EXPECT_TRUE(Active("UILoseHighscore"));
    EXPECT_EQ(E().prefs().GetInt("Highscore_Striking", 0), 3);
    ExpectOneEvent("corvid_level_win", 1, "striking");  // the end of a free-play run logs a win
    ClickOnEndScreen("UILoseHighscore/BtnNoThanks");
    RunSeconds(1.5);
    EXPECT_EQ(E().scenes().sceneCount(), 1);

    RestartApp();
    StartApp();
    ClickTile("striking", "Striking Tiger");
    ASSERT_NE(L(), nullptr);
    EXPECT_EQ(L()->txtHighScores->text(), "HIGHSCORE: 3");
}

TEST_F(StrikingRoadTest, TheFirstChallengeAsksForSixRowsThenTheSceneRangeApplies) {
    StartApp();
    StartChallengeOf("striking");
    LevelController* l = L();
    ASSERT_NE(l, nullptr);
    EXPECT_FALSE(Active("PickerPanel"));
    EXPECT_EQ(l->missionCount->numMission, 6);
    int level = GM()->LevelDisplay;
    Hop(true);
    Climb(6, 40.0);
    ASSERT_TRUE(l->isDoneGame);
    EXPECT_EQ(l->missionCount->numNow, 6);
    RunSeconds(1.6);
    EXPECT_TRUE(Active("UIGameWin"));
    EXPECT_EQ(E().prefs().GetInt("WINHAMSTER", 0), 1);
    EXPECT_EQ(GM()->LevelDisplay, level + 1);
    EXPECT_TRUE(Events("corvid_level_win").empty());
    HomeFrom("UIGameWin");

    // After a restart the range applies; a crash loses and opens the challenge lose screen.
    RestartApp();
    StartApp();
    StartChallengeOf("striking");
    l = L();
    ASSERT_NE(l, nullptr);
    EXPECT_GE(l->missionCount->numMission, l->missionCount->numMin);
    EXPECT_LT(l->missionCount->numMission, l->missionCount->numMax);
    EXPECT_GT(l->missionCount->numMin, 6);
    Hop(true);
    ASSERT_TRUE(RunUntil([&] { return l->isDoneGame; }, 5.0));
    RunSeconds(0.6);
    EXPECT_TRUE(Active("UIGameLose"));
    auto loses = Events("corvid_level_lose");
    ASSERT_EQ(loses.size(), 1u);
    EXPECT_EQ(loses[0]["params"]["mode_play"], "striking");
}

}  // namespace
