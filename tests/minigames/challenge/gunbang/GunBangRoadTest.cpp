#include <gtest/gtest.h>

#include "core/kits/MissionCount.h"
#include "core/ui/UILeftMove.h"
#include "engine/input/Input.h"
#include "engine/render/ParticleSystem.h"
#include "engine/storage/PreferenceStore.h"
#include "minigames/challenge/gunbang/GunAnim.h"
#include "minigames/challenge/gunbang/GunBangManager.h"
#include "tests/minigames/challenge/ChallengeTileTest.h"

namespace {

using Challenge::GunBang::ButtletForce;
using Challenge::GunBang::GunBangManager;

class GunBangRoadTest : public testsupport::ChallengeTileTest {
protected:
    GunBangManager* G() { return GunBangManager::Ins; }
    int Shots() { return G()->missionCount->numNow; }
    // The finger on the screen for a number of frames.
    void Hold(int frames) {
        engine::Input& in = engine::Input::Of(E());
        in.InjectPointerDown(0, {400, 1000});
        RunFrames(frames);
        in.InjectPointerUp(0, {400, 1000});
        RunFrames(2);
    }
};

TEST_F(GunBangRoadTest, APistolFiresOncePerTapAnAutomaticGunWhileHeldAndAnEmptyMagazineReloads) {
    StartApp();
    ClickTile("gunbang", "Gun Bang");
    GunBangManager* g = G();
    ASSERT_NE(g, nullptr);
    EXPECT_TRUE(g->objTut->activeInHierarchy());
    EXPECT_FALSE(Active("MissionTime"));
    ASSERT_TRUE(g->gunAnim->isPistol);
    Hold(30);  // held, but a pistol fires once
    EXPECT_EQ(Shots(), 1);
    EXPECT_EQ(Starts("Gun_Pistol"), 1);
    EXPECT_EQ(Starts("Gun_Auto"), 0);
    EXPECT_TRUE(g->gunAnim->fxSmoke->gameObject()->activeSelf());  // the muzzle smoke follows the pull
    EXPECT_FALSE(g->objTut->activeInHierarchy());
    EXPECT_EQ(E().prefs().GetInt("TutGun", 0), 1);
    EXPECT_TRUE(g->uILeftMove->isLeft);  // the picker slid aside at the first shot
    EXPECT_EQ(E().FindObjectsOfType<ButtletForce>().size(), 1u);
    RunSeconds(1.6);
    EXPECT_TRUE(E().FindObjectsOfType<ButtletForce>().empty());  // casings go after 1.5 s
    // The rest of the magazine; its last shot counts and reloads at once.
    for (int i = 1; i < 7; ++i) Hold(3);
    EXPECT_EQ(Shots(), 7);
    EXPECT_EQ(g->numBullet, 7);
    EXPECT_TRUE(g->gunAnim->IsReloading());
    RunSeconds(1.0);
    EXPECT_FALSE(g->gunAnim->IsReloading());

    // An automatic gun from the picker fires as long as the finger stays down.
    engine::UiDriver driver(E());
    ASSERT_TRUE(driver.Click("ChallengeCanvas/UILeftMove/PointMove/BtnMove"));
    RunSeconds(0.4);
    // The column lists the guns from the top; its second entry, the first automatic gun.
    EXPECT_TRUE(
        driver.Click("ChallengeCanvas/UILeftMove/PointMove/PickerPanel/Holder/UIChooseItem/Item2/BtnChoose"));
    RunFrames(2);
    // The choice is reported under the entry's word, not the "NONE" of a minigame without a LEVEL_NAME.
    bool reported = false;
    for (auto& e : Events("corvid_select_content"))
        if (e["params"].value("content_type", "") == "skin_select")
            reported = e["params"].value("content_id", "") == "gunbang_1";
    EXPECT_TRUE(reported);
    ASSERT_FALSE(g->gunAnim->isPistol);
    EXPECT_EQ(g->numBullet, g->gunAnim->numBullet);
    int before = Shots();
    int pistolShots = Starts("Gun_Pistol");
    Hold(60);
    EXPECT_GE(Shots() - before, 10);
    EXPECT_EQ(Starts("Gun_Auto"), Shots() - before);
    EXPECT_EQ(Starts("Gun_Pistol"), pistolShots);
    int after = Shots();
    RunSeconds(0.5);
    EXPECT_EQ(Shots(), after);
    HomeFromBar();
    auto wins = Events("corvid_level_win");
    ASSERT_EQ(wins.size(), 1u);
    EXPECT_EQ(wins[0]["params"]["mode_play"], "gunbang");

    RestartApp();
    StartApp();
    ClickTile("gunbang", "Gun Bang");
    ASSERT_NE(G(), nullptr);
    EXPECT_FALSE(G()->objTut->activeInHierarchy());
}

TEST_F(GunBangRoadTest, AChallengeTakesOneShotPerTapAndIsWonByItsTargetOrLostToTheClock) {
    StartApp();
    StartChallengeOf("gunbang");
    GunBangManager* g = G();
    ASSERT_NE(g, nullptr);
    EXPECT_TRUE(Active("MissionTime"));
    EXPECT_FALSE(Active("UILeftMove"));
    int level = GM()->LevelDisplay;
    Hold(40);  // whatever the gun, a tap is one pull of the trigger
    EXPECT_EQ(Shots(), 1);
    while (!g->isDoneGame && Shots() < 40) {
        Hold(2);
        RunFrames(4);
        if (g->gunAnim->IsReloading()) RunSeconds(0.9);
    }
    ASSERT_TRUE(g->isDoneGame);
    EXPECT_EQ(Shots(), g->missionCount->numMission);
    RunSeconds(1.6);
    EXPECT_TRUE(Active("UIGameWin"));
    EXPECT_EQ(GM()->LevelDisplay, level + 1);
    EXPECT_TRUE(Events("corvid_level_win").empty());
    HomeFrom("UIGameWin");

    StartChallengeOf("gunbang");
    RunSeconds(14.0);
    EXPECT_TRUE(Active("UIGameLose"));
    auto loses = Events("corvid_level_lose");
    ASSERT_EQ(loses.size(), 1u);
    EXPECT_EQ(loses[0]["params"]["mode_play"], "gunbang");
}

}  // namespace
