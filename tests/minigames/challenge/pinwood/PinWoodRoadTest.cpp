/*
 * Plays the pin-wood game from its tile through taps and simulated time, then reads the outcome
 * from the live controller, the preferences, the sounds and the logged events. The long test is
 * one story whose order matters: the first win stored in the preferences is what makes the skin
 * chooser appear on the next opening and after the restart. The cat hit rule is checked apart as
 * plain arithmetic. The skin chooser is also built alone, where stored skins and counted refusals
 * decide what it offers.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "core/kits/MissionCount.h"
#include "core/kits/MissionTime.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/storage/PreferenceStore.h"
#include "minigames/challenge/pinwood/LevelPinWoodController.h"
#include "minigames/challenge/pinwood/PinWoodParts.h"
#include "minigames/challenge/pinwood/UIChooseSkinPinWood.h"
#include "tests/minigames/challenge/ChallengeRoadFixture.h"

namespace {

using Challenge::PinWood::Cat;
using Challenge::PinWood::LevelPinWoodController;
using Challenge::PinWood::UIChooseSkinPinWood;
using Challenge::PinWood::Wood;

class PinWoodRoadTest : public challengetest::ChallengeRoadTest {
protected:
    // Looked up at each call, because opening the scene again or restarting the app brings a new
    // controller.
    LevelPinWoodController* C() { return LevelPinWoodController::Ins; }
    void Open(const std::function<void()>& open) {
        // A failed ASSERT leaves just the helper it stands in, so the macro passes a failure in
        // OpenScene on and Open stops before it looks at the controller.
        ASSERT_NO_FATAL_FAILURE(OpenScene(open, "Minigame_pinwood"));
        ASSERT_NE(C(), nullptr);
    }
    void Tap() { engine::UiDriver(E()).ClickAt({540, 1100}); }
    float PinY() { return C()->posStart->transform()->position().y; }
    // Drives pins in until one is left, each as soon as the last one is in.
    void DriveAllButOne() {
        int target = C()->missionCount->numMission;
        // Needs a count of zero at the start: tap i must bring numNow to i + 1 within a second. A
        // target of 16 gives 15 taps here and leaves the winning one to the caller.
        for (int i = 0; i < target - 1; ++i) {
            Tap();
            ASSERT_TRUE(RunUntil([&] { return C()->missionCount->numNow == i + 1; }, 1.0)) << i;
            RunFrames(12);
        }
    }
    // No living cat is within reach of the pin line.
    bool CatsClear() {
        // The distance is signed, so a living cat that has fallen below the pin line also counts
        // as not clear.
        for (auto& cat : C()->listCats)
            if (!cat->isDead && cat->transform()->position().y - PinY() < 1.0f) return false;
        return true;
    }
};

TEST_F(PinWoodRoadTest, FromItsTileSixteenPinsWinFirstThenAPinUnderACatLosesAndTheSkinChooserOpens) {
    StartApp();
    Open([this] { ClickTile("pinwood", "Pin Wood"); });
    EXPECT_EQ(C()->missionCount->numMission, 16);
    EXPECT_FALSE(Active("UIChooseSkinPinWood"));
    EXPECT_EQ(Wood::SegmentCount(16), 9);
    // For 16 pins the end point lies at 15 * 1.5 - 5 + 0.12 = 17.62.
    EXPECT_NEAR(C()->wood->pointDich->transform()->localPosition().y, 15 * 1.5f - 5 + 0.12f, 1e-4f);
    EXPECT_TRUE(Active("Finger"));
    // The cats stay out of the physics until play begins; the same cat is Dynamic once pins have
    // gone in.
    EXPECT_EQ(C()->listCats[0]->rigi->bodyType(), engine::RigidbodyType2D::Kinematic);

    DriveAllButOne();
    EXPECT_FALSE(Active("Finger"));
    EXPECT_EQ(C()->listCats[0]->rigi->bodyType(), engine::RigidbodyType2D::Dynamic);
    // The last pin is drawn in front of the others.
    EXPECT_EQ(C()->pinCurrent->spriteRenderer->sortingOrder, 12);
    // The last pin would lose the game if it struck a cat, so the winning tap waits for a free
    // line.
    ASSERT_TRUE(RunUntil([this] { return CatsClear(); }, 10.0));
    Tap();
    RunSeconds(0.5);
    EXPECT_EQ(C()->currentGameState, LevelPinWoodController::GameState::END_GAME);
    EXPECT_EQ(E().prefs().GetInt("WinPinWood", 0), 1);  // saved at the win, before the win screen
    EXPECT_EQ(Starts("PW_PinIn"), 16);
    EXPECT_EQ(Starts("PW_CatHit"), 0);
    RunSeconds(1.5);
    EXPECT_TRUE(Active("UIGameWin"));
    auto wins = Events("corvid_level_win");
    ASSERT_EQ(wins.size(), 1u);
    EXPECT_EQ(wins[0]["params"]["mode_play"], "pinwood");
    Click("UIGameWin/BtnHome");
    RunSeconds(1.5);

    // After the first win the skin chooser opens with two free skins and holds the countdown.
    Open([this] { ClickTile("pinwood", "Pin Wood"); });
    EXPECT_TRUE(Active("UIChooseSkinPinWood"));
    EXPECT_FALSE(Active("UIChooseSkinPinWood/BtnSkinOne/Video"));
    float left = C()->missionTime->numTimeNow;
    RunSeconds(1.0);
    // Exact equality is meant: while the chooser is open the countdown must not move at all.
    EXPECT_EQ(C()->missionTime->numTimeNow, left);
    int skin = C()->uIChooseSkinPinWood->numThemeOne;
    EXPECT_TRUE(Click("UIChooseSkinPinWood/BtnSkinOne"));
    EXPECT_EQ(E().prefs().GetInt("Skin_Pin_Wood" + std::to_string(skin), 0), 1);
    // Each skin takes three consecutive sprite numbers, one per cat: with skin 1 the cat at index
    // 2 gets 3 * 1 + 2 = 5.
    EXPECT_EQ(C()->listCats[2]->numSkinNow, 3 * skin + 2);
    RunSeconds(0.6);
    EXPECT_LT(C()->missionTime->numTimeNow, left);

    // A cat that dropped to the pin line is killed by the next pin: the game is lost.
    Tap();
    RunSeconds(0.3);
    Cat* cat = C()->listCats[2].get();
    // Without gravity and speed the cat stays 0.3 above the pin line until the next tap, instead
    // of falling on.
    cat->rigi->setGravityScale(0.0f);
    cat->rigi->setVelocity({0, 0});
    cat->transform()->setPosition({-1.2f, PinY() + 0.3f, 0});
    RunFrames(2);
    Tap();
    RunSeconds(0.3);
    EXPECT_TRUE(cat->isDead);
    RunSeconds(1.6);
    EXPECT_TRUE(Active("UILoseNormal"));
    ExpectOneEvent("corvid_level_lose", 1);

    RestartApp();
    StartApp();
    Open([this] { ClickTile("pinwood", "Pin Wood"); });
    EXPECT_TRUE(Active("UIChooseSkinPinWood"));
    // The target is now one of 10 to 13, no longer the 16 of the first game.
    EXPECT_GE(C()->missionCount->numMission, 10);
    EXPECT_LT(C()->missionCount->numMission, 14);
}

TEST_F(PinWoodRoadTest, APinWellBelowACatOnlyBouncesItAndLevelContactDoesNotKill) {
    // The upper limit is inclusive: 0.7 above the pin is a hit and 0.71 is not. A cat at exactly
    // the pin's height is spared, although one 0.3 below it is hit.
    for (auto [cat, pin, hit] : {std::tuple{1.0f, 0.0f, false},
                                 {0.7f, 0.0f, true},
                                 {0.5f, 0.0f, true},
                                 {0.0f, 0.0f, false},
                                 {-0.3f, 0.0f, true},
                                 {0.71f, 0.0f, false}})
        EXPECT_EQ(Cat::IsHit(cat, pin), hit) << cat;
}

class PinWoodChooserTest : public testsupport::MasterSceneTest {
protected:
    UIChooseSkinPinWood* NewChooser() {
        auto* c = E().scenes().GetActiveScene()->CreateObject("Chooser")->AddComponent<UIChooseSkinPinWood>();
        // Twelve names cover skins 0 to 3 at three sprites each.
        for (int i = 0; i < 12; ++i) c->listSpritesLive.push_back("cat_" + std::to_string(i));
        c->onApply = [this](int n) { applied.push_back(n); };
        return c;
    }
    // Collects the skins applied by all choosers of one test, so it also shows which of them
    // applied nothing.
    std::vector<int> applied;
};

TEST_F(PinWoodChooserTest, MixedListsOfferOneFreeAndOnePaidAndTwoPaidDeclinesBringTheTrial) {
    LoadMaster();
    E().prefs().SetInt("Skin_Pin_Wood1", 1);
    // Repeated so that an offer that fits the rule by chance is unlikely to pass.
    for (int i = 0; i < 20; ++i) {
        UIChooseSkinPinWood* c = NewChooser();
        c->Init();
        EXPECT_NE(c->isFreeBtnOne, c->isFreeBtnTwo);
        EXPECT_NE(c->numThemeOne, 0);
        EXPECT_NE(c->numThemeTwo, 0);
    }
    // Every skin taken once: both offers need a video; two declines show the free trial.
    E().prefs().SetInt("Skin_Pin_Wood2", 1);
    E().prefs().SetInt("Skin_Pin_Wood3", 1);
    for (int decline = 1; decline <= 2; ++decline) {
        // A new chooser for each refusal shows that the count lives in the preferences and not in
        // the object.
        UIChooseSkinPinWood* c = NewChooser();
        c->Init();
        EXPECT_FALSE(c->isTrial);
        EXPECT_FALSE(c->isFreeBtnOne || c->isFreeBtnTwo);
        c->OnClickNoThanks();
        EXPECT_EQ(E().prefs().GetInt("No_Thank_PinWood", 0), decline);
    }
    UIChooseSkinPinWood* c = NewChooser();
    c->Init();
    EXPECT_TRUE(c->isTrial);
    // Showing the trial sets the count back to zero, so two more refusals are needed for the next
    // one.
    EXPECT_EQ(E().prefs().GetInt("No_Thank_PinWood", 0), 0);
    std::set<int> offered = {c->numThemeOne, c->numThemeTwo, c->numThemeTrial};
    EXPECT_EQ(offered.size(), 3u);
    c->OnClickNoThanks();
    // Refusing the trial offer still applies the trial skin, while the two earlier refusals left
    // the list empty.
    EXPECT_EQ(applied, std::vector<int>{c->numThemeTrial});
}

}  // namespace
