/*
 * Plays the flower minigame by pressing petals at their projected screen positions, once in free
 * play from its tile and then as a challenge. The fixture reaches the manager through the scene
 * and reads progress from the petals' own fallen flags, so a tap counts only when the game has
 * accepted it. Free play must save its progress for the next app run, while a challenge must move
 * the shared level display on and log no win event. The waits matter, since the win screen follows
 * the last petal only after a delay.
 */
#include <gtest/gtest.h>

#include "core/game/GameManager.h"
#include "core/ui/UILeftMove.h"
#include "engine/render/Camera.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/UiDriver.h"
#include "minigames/challenge/flower/FlowerFall.h"
#include "minigames/challenge/flower/FlowerManager.h"
#include "minigames/challenge/flower/FlowerPart.h"
#include "tests/minigames/challenge/ChallengeTileTest.h"

namespace {

using Challenge::Flower::FlowerFall;
using Challenge::Flower::FlowerManager;

class FlowerRoadTest : public testsupport::ChallengeTileTest {
protected:
    FlowerManager* M() { return Find<FlowerManager>(); }
    // Projects the petal's present position through the manager's camera, so call it right before
    // the tap: a falling petal soon leaves the point returned.
    engine::Vector2 ScreenOf(FlowerFall* petal) {
        engine::Vector3 p = M()->mainCamera->WorldToScreenPoint(petal->transform()->position());
        return {p.x, p.y};
    }
    // Fallen petals stay in the flower's list, so its size remains the full petal count and
    // indices hold steady while petals drop.
    int Fallen() {
        int n = 0;
        for (auto& petal : M()->flowerNow->flowerFalls) n += petal->isFallen ? 1 : 0;
        return n;
    }
    // Taps the petals still on the flower, one press each, until count of them have fallen.
    void TapPetals(int count) {
        // The goal is relative to what has already fallen: with one petal down, a count of 2 aims
        // for 3.
        int goal = Fallen() + count;
        // One pass may leave the goal unmet, so the petals still attached are tried again, in at
        // most four passes.
        for (int round = 0; round < 4 && Fallen() < goal; ++round) {
            size_t petals = M()->flowerNow->flowerFalls.size();
            for (size_t i = 0; i < petals && Fallen() < goal; ++i) {
                FlowerFall* petal = M()->flowerNow->flowerFalls[i].get();
                if (petal->isFallen) continue;
                TapWorld(ScreenOf(petal));
                RunSeconds(0.2);
            }
        }
        // A failed assertion here leaves only this helper; the calling test carries on.
        ASSERT_EQ(Fallen(), goal);
    }
};

TEST_F(FlowerRoadTest, FreePlayTapsEveryPetalOffForAWinAndTheNextFlowerWaitsAfterARestart) {
    StartApp();
    ClickTile("flower", "Flower Petals");
    FlowerManager* m = M();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->flowerNow->gameObject()->name(), "FlowerPart_Daisy");
    EXPECT_FALSE(Active("MissionTime"));
    EXPECT_TRUE(Active("UILeftMove/PointMove/PickerPanel"));
    EXPECT_TRUE(Active("ObjTut"));
    auto starts = Events("corvid_level_start");
    ASSERT_FALSE(starts.empty());
    EXPECT_EQ(starts.back()["params"]["mode_play"], "flower");
    EXPECT_EQ(starts.back()["params"]["level"], 1);

    // The first press drops one petal, hides the hint and slides the picker aside; the petal falls away.
    FlowerFall* first = m->flowerNow->flowerFalls.front().get();
    float y = first->transform()->position().y;
    TapWorld(ScreenOf(first));
    RunSeconds(0.5);
    EXPECT_TRUE(first->isFallen);
    EXPECT_EQ(Fallen(), 1);
    EXPECT_LT(first->transform()->position().y, y - 0.5f);
    EXPECT_FALSE(Active("ObjTut"));
    EXPECT_TRUE(m->uILeftMove->isLeft);
    // A press on the fallen petal, or where it was, changes nothing.
    TapWorld(ScreenOf(first));
    RunFrames(2);
    EXPECT_EQ(Fallen(), 1);

    // One petal is already down, so size minus 2 more leaves exactly one attached.
    TapPetals(static_cast<int>(m->flowerNow->flowerFalls.size()) - 2);
    RunSeconds(1.6);
    EXPECT_FALSE(Active("UIGameWin"));  // one petal still holds on
    TapPetals(1);
    // With the 0.2 seconds after the tap this makes about 1.2, still short of the win screen; the
    // 0.7 below passes it.
    RunSeconds(1.0);
    EXPECT_FALSE(Active("UIGameWin"));
    EXPECT_EQ(E().prefs().GetInt("TutFlower", 0), 1);  // at the win, before its screen
    EXPECT_EQ(E().prefs().GetInt("index_flower", 0), 0);
    RunSeconds(0.7);
    EXPECT_TRUE(Active("UIGameWin"));
    EXPECT_EQ(E().prefs().GetInt("index_flower", 0), 1);
    ExpectOneEvent("corvid_level_win", 1);
    HomeFrom("UIGameWin");

    RestartApp();
    StartApp();
    ClickTile("flower", "Flower Petals");
    ASSERT_NE(M(), nullptr);
    EXPECT_EQ(M()->flowerNow->gameObject()->name(), "FlowerPart_Rose");
    EXPECT_FALSE(Active("ObjTut"));
}

TEST_F(FlowerRoadTest, AChallengeIsWonByABareFlowerAndLostWhenTheCountdownRunsOut) {
    StartApp();
    StartChallengeOf("flower");
    FlowerManager* m = M();
    ASSERT_NE(m, nullptr);
    EXPECT_TRUE(Active("MissionTime"));
    EXPECT_FALSE(Active("UILeftMove"));
    int level = GM()->LevelDisplay;
    TapPetals(static_cast<int>(m->flowerNow->flowerFalls.size()));
    RunSeconds(1.6);
    EXPECT_TRUE(Active("UIGameWin"));
    EXPECT_EQ(GM()->LevelDisplay, level + 1);
    EXPECT_TRUE(Events("corvid_level_win").empty());
    HomeFrom("UIGameWin");

    // Two petals off, then the time runs out; later presses still drop petals but decide nothing.
    StartChallengeOf("flower");
    TapPetals(2);
    // This wait has to outlast the whole countdown.
    RunSeconds(16.0);
    EXPECT_TRUE(Active("UIGameLose"));
    auto loses = Events("corvid_level_lose");
    ASSERT_EQ(loses.size(), 1u);
    EXPECT_EQ(loses[0]["params"]["mode_play"], "flower");
    EXPECT_FALSE(Active("UIGameWin"));
}

}  // namespace
