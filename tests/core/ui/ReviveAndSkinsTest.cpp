/*
 * Checks the revive screen and the skin chooser, both built in code on a canvas in the last loaded
 * scene. Callbacks are collected in counters and a list, so a missing or repeated outcome shows up
 * as a wrong number. Preferences named after the current minigame carry what was used or declined
 * from one showing to the next, so tests prepare them before calling Open. The closing test needs
 * no scene and looks up skin data by equipment slot.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "core/game/GameManager.h"
#include "core/ui/CoreScreens.h"
#include "core/ui/DataTextureSkin.h"
#include "core/ui/UIChooseSkinAll.h"
#include "core/ui/UiRevive.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "tests/core/ui/AdRecorder.h"
#include "tests/support/game/MasterSceneFixture.h"

using namespace Pelican;
using Quillo::Minigame::ToiletPicking::UiRevive;

namespace {

// The two outcomes are counted rather than flagged, because the tests must show that a showing
// ends in one of them and only once.
class ReviveTest : public testsupport::MasterSceneTest {
protected:
    void SetUp() override {
        MasterSceneTest::SetUp();
        LoadMaster();
        // Preference keys and ad placements are built from this level's name, so it is set before
        // a screen opens.
        GM()->CurrentMinigamePlaying = LEVEL_NAME::LVL_KNIFE_HIT;
        canvas_ = engine::UiFactory::CreateCanvas(*E().scenes().GetSceneAt(E().scenes().sceneCount() - 1),
                                                  "Game", 5);
        revive_ = BuildUiRevive(canvas_);
        revive_->OnRevive = [this] { ++revived_; };
        revive_->OnLose = [this] { ++lost_; };
    }
    // Shows the screen without animation and runs one frame, so the countdown is already 1/60 s
    // old on return.
    void Open() {
        revive_->Show(true, false);
        RunFrames(1);
    }
    engine::SceneObject* canvas_ = nullptr;
    UiRevive* revive_ = nullptr;
    int revived_ = 0;
    int lost_ = 0;
};

TEST_F(ReviveTest, CountdownDigitsAndTimeOut) {
    Open();
    struct Beat {
        double at;
        const char* digit;
    };
    // Moments inside each digit's time on screen, measured from the showing. They keep clear of
    // the changes, so a frame more or less does not matter.
    const Beat beats[] = {{0.1, "5"}, {1.3, "4"}, {2.55, "3"}, {3.55, "2"}, {4.8, "1"}, {6.05, "0"}};
    // Starts at the one frame that Open has run. The loop advances only by the difference to the
    // next beat: 0.083 s to reach 0.1, then 1.2 s to reach 1.3.
    double t = 1.0 / 60.0;
    for (const Beat& b : beats) {
        RunSeconds(b.at - t);
        t = b.at;
        EXPECT_EQ(revive_->txtCountdownTime->text(), b.digit) << b.at;
    }
    // At 6.05 s the digit is 0 but the player has not lost yet. That comes within the next half
    // second, and the two seconds after it show that it is not repeated.
    EXPECT_EQ(lost_, 0);
    RunSeconds(0.5);
    EXPECT_EQ(lost_, 1);
    EXPECT_FALSE(revive_->IsShow());
    RunSeconds(2);
    EXPECT_EQ(lost_, 1);
    EXPECT_EQ(revived_, 0);
}

// The free revive is remembered under the minigame's name plus "_first_time_free". Once that is 1
// the video icon appears, and the button asks for an ad instead of reviving at once.
TEST_F(ReviveTest, FirstReviveIsFreeThenPaidPerMinigame) {
    testsupport::AdRecorder ads;
    Open();
    EXPECT_FALSE(revive_->imgVideo->gameObject()->activeSelf());
    revive_->btnRevive->Press();
    EXPECT_EQ(revived_, 1);
    EXPECT_TRUE(ads.requests.empty());
    EXPECT_EQ(E().prefs().GetInt("LVL_KNIFE_HIT_first_time_free", 0), 1);

    Open();
    EXPECT_TRUE(revive_->imgVideo->gameObject()->activeSelf());
    revive_->btnRevive->Press();
    EXPECT_EQ(ads.Last(), "_video_revive_LVL_KNIFE_HIT");
    // The paid press has only asked for a video. Without a Grant the count stays at the one free
    // revive.
    EXPECT_EQ(revived_, 1);

    // Another minigame keeps its own free revive.
    revive_->Show(false, false);
    GM()->CurrentMinigamePlaying = LEVEL_NAME::LVL_FLAPPY_DUNK;
    Open();
    EXPECT_FALSE(revive_->imgVideo->gameObject()->activeSelf());
}

TEST_F(ReviveTest, PendingVideoHoldsTheCountdownAndOnlyOneOutcomeRuns) {
    testsupport::AdRecorder ads;
    // Marks the free revive as used, so the very first press goes to a video.
    E().prefs().SetInt("LVL_KNIFE_HIT_first_time_free", 1);
    Open();
    RunSeconds(5.0);  // digit 1
    revive_->btnRevive->Press();
    ASSERT_TRUE(revive_->IsRequestPending());
    // About a second and a half of countdown was left, so ten seconds would certainly lose if the
    // pending request did not hold it.
    RunSeconds(10.0);  // the video plays far beyond the countdown
    EXPECT_EQ(lost_, 0);
    ads.Grant();
    EXPECT_EQ(revived_, 1);
    RunSeconds(3.0);
    EXPECT_EQ(lost_, 0);

    // A video closed without reward lets the countdown finish, and a late reward changes nothing.
    Open();
    revive_->btnRevive->Press();
    RunSeconds(2.0);
    revive_->OnVideoClosed();
    // The two seconds of video did not count, so nearly the whole countdown of about 6.5 s is
    // still ahead, and 7 s covers it.
    RunSeconds(7.0);
    EXPECT_EQ(lost_, 1);
    ads.Grant();
    // Still 1 from the first half: the showing has already ended in a loss, and the reward cannot
    // turn it into a revive.
    EXPECT_EQ(revived_, 1);
}

TEST_F(ReviveTest, NoVideoLeavesTheCountdownRunningAndDeclineLosesOnce) {
    testsupport::AdRecorder ads;
    // With this result the request does not stay pending, so the countdown is not held and the
    // decline button still works.
    ads.rewardResult = 3;
    E().prefs().SetInt("LVL_KNIFE_HIT_first_time_free", 1);
    Open();
    revive_->btnRevive->Press();
    EXPECT_FALSE(revive_->IsRequestPending());
    RunSeconds(1.0);
    revive_->btnNoThanks->Press();
    EXPECT_EQ(lost_, 1);
    // Longer than the whole countdown, which shows that a decline also ends the countdown and
    // cannot be followed by a second loss.
    RunSeconds(8.0);
    EXPECT_EQ(lost_, 1);
    EXPECT_EQ(revived_, 0);
}

// Builds on the revive fixture for its canvas and current minigame, and leaves the revive screen
// unopened.
class SkinChooserTest : public ReviveTest {
protected:
    void SetUp() override {
        ReviveTest::SetUp();
        chooser_ = BuildUIChooseSkinAll(canvas_);
        // Seven sprites make the skin numbers 0 to 6.
        for (int i = 0; i < 7; ++i) chooser_->spriteSkin.push_back(std::make_shared<engine::Sprite>("skin"));
        // Copies the choice at the moment it is reported, so the list keeps the order and number
        // of reports.
        chooser_->ActionTouchBtn = [this] { chosen_.push_back(chooser_->numChooseFinal); };
    }
    // Hides the base class's Open. Both lists are emptied first because they are filled again on
    // opening, and leftovers would mix the previous showing's skins with the current ones.
    void Open() {
        chooser_->listSkinFree.clear();
        chooser_->listSkinVideo.clear();
        chooser_->Show(true, false);
        chooser_->Init();
        RunFrames(1);
    }
    UIChooseSkinAll* chooser_ = nullptr;
    std::vector<int> chosen_;
};

TEST_F(SkinChooserTest, FreeSkinTakenOnceIsOfferedForAVideoAfterwards) {
    chooser_->defaultChoose = 1;  // the minigame's own skin is never offered
    Open();
    // No skin has been taken yet, so both offers are free.
    ASSERT_TRUE(chooser_->isFreeBtnOne && chooser_->isFreeBtnTwo);
    EXPECT_EQ(std::count(chooser_->listSkinFree.begin(), chooser_->listSkinFree.end(), 1), 0);
    // Read before the press, as the saved key and the reported choice must both carry this number.
    int taken = chooser_->numThemeOne;
    chooser_->btnSkinOne->Press();
    EXPECT_EQ(chosen_, std::vector<int>{taken});
    EXPECT_EQ(E().prefs().GetInt("Skin_LVL_KNIFE_HIT" + std::to_string(taken), 0), 1);
    // The saved mark moves the skin from the free list to the video list the next time the lists
    // are filled.
    Open();
    EXPECT_NE(std::find(chooser_->listSkinVideo.begin(), chooser_->listSkinVideo.end(), taken),
              chooser_->listSkinVideo.end());
}

TEST_F(SkinChooserTest, TwoDeclinesOfPaidOffersBringTheTrial) {
    // Skins marked as taken are offered for a video, and declines count toward the trial only when
    // no free offer is on screen.
    for (int n = 1; n <= 6; ++n) E().prefs().SetInt("Skin_LVL_KNIFE_HIT" + std::to_string(n), 1);
    chooser_->defaultChoose = 1;
    for (int i = 0; i < 2; ++i) {
        Open();
        EXPECT_FALSE(chooser_->IsTrialShown());
        EXPECT_NE(chooser_->numThemeOne, 1);
        EXPECT_NE(chooser_->numThemeTwo, 1);
        chooser_->btnClose->Press();
    }
    Open();
    EXPECT_TRUE(chooser_->IsTrialShown());
    // Showing the trial sets the count of declines back to 0. The default of -1 tells a stored 0
    // from a key that was never written.
    EXPECT_EQ(E().prefs().GetInt("No_Thank_LVL_KNIFE_HIT", -1), 0);
    RunSeconds(1.0);  // the two offers make room for the trial between them
    // Without the trial the offers rest at 235 on either side, so each moves out by 120.
    EXPECT_NEAR(chooser_->btnSkinOne->transform()->localPosition().x, -355.0f, 0.5f);
    EXPECT_NEAR(chooser_->btnSkinTwo->transform()->localPosition().x, 355.0f, 0.5f);
    chooser_->btnSkinTrial->Press();
    EXPECT_EQ(chosen_.size(), 1u);
}

// A set with free and paid skins: one offer of each; the paid one costs a video, a decline with a free offer
// on screen does not count toward the trial, and each choice slides the offers out and is reported.
TEST_F(SkinChooserTest, APaidOfferCostsAVideoAndADeclineBesideAFreeOneDoesNotCount) {
    RunSeconds(2.0);  // the analytics hub is up
    for (int n = 1; n <= 3; ++n) E().prefs().SetInt("Skin_LVL_KNIFE_HIT" + std::to_string(n), 1);
    testsupport::AdRecorder ads;
    Open();
    // Exactly one of the two is free. Which side it lands on is not fixed, so the checks compare
    // each video mark with its own flag.
    ASSERT_NE(chooser_->isFreeBtnOne, chooser_->isFreeBtnTwo);
    EXPECT_NE(chooser_->objVideo1->activeSelf(), chooser_->isFreeBtnOne);
    EXPECT_NE(chooser_->objVideo2->activeSelf(), chooser_->isFreeBtnTwo);
    RunSeconds(1.0);
    EXPECT_NEAR(chooser_->btnSkinOne->transform()->localPosition().x, -235.0f, 0.5f);
    EXPECT_NEAR(chooser_->btnSkinTwo->transform()->localPosition().x, 235.0f, 0.5f);
    chooser_->btnClose->Press();
    EXPECT_EQ(E().prefs().GetInt("No_Thank_LVL_KNIFE_HIT", 0), 0);
    EXPECT_TRUE(chosen_.empty());

    Open();
    ASSERT_NE(chooser_->isFreeBtnOne, chooser_->isFreeBtnTwo);
    // Finds the paid side at run time and keeps its skin number before the press.
    bool oneIsPaid = !chooser_->isFreeBtnOne;
    int paid = oneIsPaid ? chooser_->numThemeOne : chooser_->numThemeTwo;
    (oneIsPaid ? chooser_->btnSkinOne : chooser_->btnSkinTwo)->Press();
    EXPECT_EQ(ads.Last(), "video_skin_cat_rotate");
    EXPECT_TRUE(chosen_.empty());  // nothing before the video pays
    ads.Grant();
    EXPECT_EQ(chosen_, std::vector<int>{paid});
    RunSeconds(1.0);
    // After a choice both offers slide outward, from 235 to 961 on their own sides.
    EXPECT_NEAR(chooser_->btnSkinOne->transform()->localPosition().x, -961.0f, 0.5f);
    EXPECT_NEAR(chooser_->btnSkinTwo->transform()->localPosition().x, 961.0f, 0.5f);
    bool reported = false;
    // The content id is the lower-case minigame name followed by the skin number, such as
    // lvl_knife_hit_2 for skin 2. If there are several skin_select events, the last one decides
    // the result.
    for (auto& e : Events("corvid_select_content"))
        if (e["params"].value("content_type", "") == "skin_select")
            reported = e["params"].value("content_id", "") == "lvl_knife_hit_" + std::to_string(paid);
    EXPECT_TRUE(reported);
}

TEST(DataTextureSkinTest, LookupsByEquipmentSlot) {
    // Flag takes its info from arrHairInfo. A slot without a matching table throws out_of_range,
    // so a caller has to know which slots carry info and which carry icons.
    const DataTextureSkin& data = DataTextureSkin::Default();
    EXPECT_EQ(data.GetIcon(TypeEquipment::Hat, 2), data.hatIcons[2]);
    EXPECT_EQ(data.GetInfo(TypeEquipment::Flag, 1).idKey, data.arrHairInfo[1].idKey);
    EXPECT_THROW(data.GetInfo(TypeEquipment::Ball, 0), std::out_of_range);
    EXPECT_THROW(data.GetIcon(TypeEquipment::DO_RE_MI, 0), std::out_of_range);
}

}  // namespace
