#include <gtest/gtest.h>

#include "core/game/GameManager.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/UiDriver.h"
#include "minigames/challenge/catzombie/CatZombieSceneBuilder.h"
#include "minigames/challenge/catzombie/CatvsZombieManager.h"
#include "minigames/challenge/catzombie/FxBullet.h"
#include "minigames/challenge/catzombie/ZombieMove.h"
#include "tests/minigames/challenge/ChallengeTileTest.h"

namespace {

using Challenge::CatZombie::CatvsZombieManager;
using Challenge::CatZombie::CatZombieSceneBuilder;
using Challenge::CatZombie::ZombieMove;

class CatZombieRoadTest : public testsupport::ChallengeTileTest {
protected:
    CatvsZombieManager* M() { return CatvsZombieManager::Ins.get(); }
    ZombieMove* Z() { return Find<ZombieMove>(); }
    void Tap() {
        TapWorld({540, 1300});
        RunFrames(3);
    }
    // Fires count candies and waits until they have all hit.
    void Hit(int count) {
        int goal = Z()->Hits() + count;
        for (int i = 0; i < count; ++i) Tap();
        ASSERT_TRUE(RunUntil([&] { return Z()->Hits() >= goal; }, 3.0));
    }
};

TEST_F(CatZombieRoadTest, TheTwentySixthCandyKillsTheZombieAndAZombieThatReachesTheCatWins) {
    StartApp();
    ClickTile("catzombie", "Cat Vs Zombie");
    ASSERT_NE(M(), nullptr);
    auto starts = Events("corvid_level_start");
    ASSERT_FALSE(starts.empty());
    EXPECT_EQ(starts.back()["params"]["mode_play"], "catzombie");
    EXPECT_EQ(starts.back()["params"]["level"], 1);
    // A tap on a bar button is the bar's: no candy flies (the heart is tapped on and off again).
    engine::Vector2 heart;
    ASSERT_TRUE(engine::UiDriver(E()).ScreenCenter("Canvas/UIInGameNormal/BtnHeart", heart));
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(TapWorld(heart));
        RunFrames(3);
    }
    EXPECT_EQ(M()->shots, 0);
    Tap();
    EXPECT_EQ(M()->shots, 1);
    EXPECT_TRUE(M()->objCatOpen->activeInHierarchy());  // the shot pose, for half a second
    RunSeconds(0.35);
    EXPECT_TRUE(M()->objCatOpen->activeInHierarchy());
    RunSeconds(0.25);
    EXPECT_FALSE(M()->objCatOpen->activeInHierarchy());
    ASSERT_TRUE(RunUntil([&] { return Z()->Hits() == 1; }, 2.0));
    // Twenty-five hits leave a sliver of health.
    Hit(24);
    EXPECT_GT(Z()->Heart(), 0.0f);
    EXPECT_LT(Z()->Heart(), 0.01f);
    RunSeconds(0.5);
    EXPECT_LT(Z()->fillAmount, 0.01f);
    EXPECT_FALSE(M()->isGameDone);
    // Two candies in flight: the first kills, the second still hits but decides nothing.
    Tap();
    Tap();
    int shots = M()->shots;
    ASSERT_TRUE(RunUntil([&] { return Z()->Hits() == 27; }, 3.0));
    EXPECT_TRUE(M()->isGameDone);
    Tap();  // the game is over: no more candy
    EXPECT_EQ(M()->shots, shots);
    RunSeconds(1.6);
    EXPECT_TRUE(Active("UIGameWin"));
    EXPECT_FALSE(Active("UILoseNormal"));
    ExpectOneEvent("corvid_level_win", 1);
    HomeFrom("UIGameWin");

    // Nothing is kept but the played count; this time nobody shoots and the zombie reaches the cat.
    RestartApp();
    StartApp();
    EXPECT_EQ(E().prefs().GetInt("NumberGamesPlayed", 0), 1);
    ClickTile("catzombie", "Cat Vs Zombie");
    ASSERT_NE(M(), nullptr);
    ASSERT_TRUE(RunUntil([&] { return M()->isGameDone; }, CatZombieSceneBuilder::kWalkSeconds));
    EXPECT_EQ(M()->spriteCat->color.g, 0.0f);
    EXPECT_FALSE(Active("UILoseNormal"));  // the cat falls first
    RunSeconds(0.7);
    EXPECT_TRUE(Active("UILoseNormal"));
    ExpectOneEvent("corvid_level_lose", 1, "catzombie");
}

TEST_F(CatZombieRoadTest, AChallengeIsWonByTheCandiesAndLostToTheWalk) {
    StartApp();
    StartChallengeOf("catzombie");
    ASSERT_NE(M(), nullptr);
    EXPECT_TRUE(M()->isChallenge);
    int level = GM()->LevelDisplay;
    Hit(26);
    EXPECT_TRUE(M()->isGameDone);
    RunSeconds(1.6);
    EXPECT_TRUE(Active("UIGameWin"));
    EXPECT_EQ(GM()->LevelDisplay, level + 1);
    EXPECT_TRUE(Events("corvid_level_win").empty());
    HomeFrom("UIGameWin");

    StartChallengeOf("catzombie");
    Hit(10);
    ASSERT_TRUE(RunUntil([&] { return Active("UIGameLose"); }, CatZombieSceneBuilder::kWalkSeconds));
    EXPECT_EQ(Events("corvid_level_lose").size(), 1u);
    EXPECT_FALSE(Active("UIGameWin"));
}

}  // namespace
