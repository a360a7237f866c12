/*
 * Plays the blind-bag tab from buying a bag to closing the opened card. A purchase takes stars,
 * logs events and draws its cards at once, so rewards can be checked right after the click, while
 * tearing the bag open is a timed step that follows. The tests steer the outcome through shared
 * state: the star balance, the saved preferences that mark the first bag and the free bag's daily
 * use, the clock, and the reward table, which some tests replace with a single row to make the
 * draw certain.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "core/data/PlayerDataManager.h"
#include "core/kits/SoundAll.h"
#include "core/ui/UiController.h"
#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "hub/avatar/D_Frames.h"
#include "hub/blindbag/UIBlindBag.h"
#include "hub/blindbag/UIGiftBlindBag.h"
#include "hub/blindbag/UIOpenBlindBag.h"
#include "hub/navigation/NavigationBar.h"
#include "shop/stamp/PopupShopStamp.h"
#include "tests/hub/HubRoomFixture.h"

namespace hubtest {
namespace {

using namespace TobiRK::Minigame::BlindBag;

class BlindBagScreensTest : public HubRoomTest {
protected:
    UIBlindBag* Bags() { return Ui()->UIBlindBag.get(); }
    UIOpenBlindBag* Opening() { return Bags()->uiOpenBlindBag.get(); }
    void OpenTab() {
        Ui()->NavigationBar->OnClickBtnNavBar(TypeMenu::BLIND_BAG);
        RunFrames(2);
    }
    // The balance is set before the tab opens, so the screen is built with it. Tests that also
    // need the clock or preferences in place first call StartApp and OpenTab themselves.
    void Start(int stars) {
        StartApp();
        Store()->SetStar(stars);
        OpenTab();
    }
    // A missing key gives -1, which keeps it apart from a stored 0.
    int Prefs(const std::string& key) { return E().prefs().GetInt(key, -1); }
    // Presses or lifts the same pointer at the centre of the screen and runs one frame. The press
    // lasts until Hold(false), however many frames the test runs in between.
    void Hold(bool down) {
        auto& input = engine::Input::Of(E());
        if (down) {
            input.InjectPointerDown(-1, {540, 960});
        } else {
            input.InjectPointerUp(-1, {540, 960});
        }
        RunFrames(1);
    }
    // Reads the time of the animation on track 0, or -1 when nothing is playing there.
    float TearTime() {
        auto* entry = Opening()->skeletonGraphic->state()->GetCurrent(0).get();
        return entry ? entry->TrackTime : -1.0f;
    }
};

TEST_F(BlindBagScreensTest, TheFirstBagIsPaidLoggedAndGivesTheFifthGiftFrame) {
    Start(20);
    ASSERT_TRUE(Bags()->IsShow());
    EXPECT_EQ(Bags()->txtStampBtn->text(), "20");
    EXPECT_EQ(Bags()->txtStampBtnX10->text(), "95");
    EXPECT_TRUE(Bags()->objTutHand->activeSelf());
    ASSERT_TRUE(Click("Canvas/UIBlindBag/BtnStampOpen"));
    EXPECT_EQ(Store()->GetStar(), 0);
    auto spend = Events("spend");
    ASSERT_EQ(spend.size(), 1u);
    EXPECT_EQ(spend[0].params["position"], "open_blind_bag");
    EXPECT_EQ(spend[0].params["volume"], 20);
    EXPECT_EQ(Events("open_blind_bag_x1").size(), 1u);
    EXPECT_EQ(Prefs("FirstClickBtnBB"), 1);
    EXPECT_EQ(Prefs("FirstTutBlindBox"), 1);
    EXPECT_EQ(Prefs("FirstBlindBox"), 1);
    UIGiftBlindBag* card = Opening()->uiGiftBlindBag.get();
    ASSERT_TRUE(Opening()->IsShow());
    EXPECT_EQ(card->ItemGetNow.typeReward, TypeReward::FRAME);
    // The gift frames have the ids 6 to 13, so the fifth is 6 + 4 = 10.
    EXPECT_TRUE(Store()->IsFramesUnlocked(10));  // the fifth gift frame
    EXPECT_TRUE(card->objFrame->activeSelf());
    EXPECT_TRUE(card->objNew->activeSelf());
}

// The one-in-five draw of an owned frame comes first; only a frame drawn from the locked ones can be the
// first bag's fifth gift frame, which marks the first bag done.
TEST_F(BlindBagScreensTest, AFirstBagsFrameIsDecidedAfterTheOwnedDraw) {
    StartApp();
    UIGiftBlindBag* card = Opening()->uiGiftBlindBag.get();
    // With a single FRAME row each draw gives a frame, so only the choice of which frame is left
    // to chance.
    Bags()->dataBlindBag.itemGets = {{TypeReward::FRAME, 1, "FRAME", "", TypeRare::RARE}};
    int ownedKept = 0, fifth = 0;
    for (int trial = 0; trial < 40; ++trial) {
        // Each trial starts from the same state: of the gift frames only 6 is owned, and the first
        // bag is not done. Without this reset, frame 10 would stay owned after its first win and
        // later trials could not show it as new.
        for (int id = 6; id <= 13; ++id) E().prefs().DeleteKey("_FRAME_" + std::to_string(id) + "_UNLOCKED");
        Store()->SetFramesUnlocked(6);
        E().prefs().SetInt("FirstBlindBox", 0);
        card->Init(false);
        ASSERT_EQ(card->ItemGetNow.typeReward, TypeReward::FRAME);
        // The preference tells which way the draw went: it stays 0 when the owned frame was kept
        // and changes once the fifth gift frame is given.
        if (Prefs("FirstBlindBox") == 0) {
            ++ownedKept;  // the owned frame, nothing new
            EXPECT_FALSE(card->objNew->activeSelf());
            for (int id = 7; id <= 13; ++id) EXPECT_FALSE(Store()->IsFramesUnlocked(id)) << id;
        } else {
            ++fifth;
            EXPECT_TRUE(Store()->IsFramesUnlocked(10));
            EXPECT_TRUE(card->objNew->activeSelf());
        }
    }
    // At one in five, about 8 of the 40 trials keep the owned frame and about 32 give the fifth.
    // The checks ask only that the first happens at all and is the rarer one, which leaves wide
    // room for chance.
    EXPECT_GT(ownedKept, 0);
    EXPECT_GT(fifth, ownedKept);

    // Every gift frame owned: an owned one, and the first bag is still to come.
    for (int id = 6; id <= 13; ++id) Store()->SetFramesUnlocked(id);
    E().prefs().SetInt("FirstBlindBox", 0);
    card->Init(false);
    EXPECT_FALSE(card->objNew->activeSelf());
    EXPECT_EQ(Prefs("FirstBlindBox"), 0);
}

TEST_F(BlindBagScreensTest, TenBagsNeedTheirPriceAndDrawTenCards) {
    // One star below the price of 95: the click must open the stamp shop and leave both the
    // balance and the event log untouched.
    Start(94);
    ASSERT_TRUE(Click("Canvas/UIBlindBag/BtnStampOpenX10"));
    EXPECT_TRUE(Ui()->PopupShopStamp->IsShow());
    EXPECT_EQ(Store()->GetStar(), 94);
    EXPECT_TRUE(Events("spend").empty());
    Ui()->PopupShopStamp->Show(false, false);

    // Marks the first bag as done, so the ten cards come from the normal draw and not from the
    // first bag's fixed frame.
    E().prefs().SetInt("FirstBlindBox", 1);
    Store()->SetStar(95);
    ASSERT_TRUE(Click("Canvas/UIBlindBag/BtnStampOpenX10"));
    auto spend = Events("spend");
    ASSERT_EQ(spend.size(), 1u);
    EXPECT_EQ(spend[0].params["position"], "open_blind_bag");
    EXPECT_EQ(spend[0].params["volume"], 95);
    EXPECT_EQ(Events("open_blind_bag_x10").size(), 1u);
    // STAR cards pay when drawn; the others grant their reward.
    int stars = 0, starCards = 0;
    for (auto& card : Opening()->uiGiftBlindBagX10)
        if (card->ItemGetNow.typeReward == TypeReward::STAR) stars += card->numStampGet, ++starCards;
    // The price used up all 95 stars, so whatever is in the balance now was paid by the STAR
    // cards.
    EXPECT_EQ(Store()->GetStar(), stars);
    EXPECT_EQ(static_cast<int>(Events("earn").size()), starCards);
}

TEST_F(BlindBagScreensTest, AStarCardPaysAndLogsWhenDrawnAndAnEmptyTableSellsNothing) {
    Start(30);
    // The first bag would look for a FRAME row, and the table set below has none.
    E().prefs().SetInt("FirstBlindBox", 1);
    Bags()->dataBlindBag.itemGets = {{TypeReward::STAR, 1, "STAMPS", "", TypeRare::COMMON}};
    ASSERT_TRUE(Click("Canvas/UIBlindBag/BtnStampOpen"));
    int amount = Opening()->uiGiftBlindBag->numStampGet;
    EXPECT_GE(amount, 4);
    EXPECT_LE(amount, 6);
    // 30 stars less the price of 20 leaves 10, and the card adds its 4 to 6 on top.
    EXPECT_EQ(Store()->GetStar(), 10 + amount);
    auto earn = Events("earn");
    ASSERT_EQ(earn.size(), 1u);
    EXPECT_EQ(earn[0].params["position"], "open_blind_bag");
    EXPECT_EQ(earn[0].params["volume"], amount);

    // The opening screen is hidden first, so that the later IsShow check speaks for the second
    // click alone.
    Opening()->Show(false, false);
    Bags()->dataBlindBag.itemGets.clear();
    int before = Store()->GetStar();
    Click("Canvas/UIBlindBag/BtnStampOpen");
    EXPECT_EQ(Store()->GetStar(), before);
    EXPECT_FALSE(Opening()->IsShow());
    // The balance is 14 to 16 here, below the price of 20, so this log line is what shows that the
    // empty table was noticed.
    EXPECT_TRUE(log_.Contains("the blind-bag table is empty"));
}

TEST_F(BlindBagScreensTest, TheBagTearsOnlyWhileHeldAndTheExitWaitsForTheCard) {
    Start(20);
    ASSERT_TRUE(Click("Canvas/UIBlindBag/BtnStampOpen"));
    ASSERT_TRUE(Opening()->IsShow());
    EXPECT_FALSE(Bags()->objBlindBagDemo->activeSelf());
    RunSeconds(0.5);
    EXPECT_FALSE(Opening()->IsTearing());
    engine::Transform* bag = Opening()->skeletonGraphic->transform();
    // Euler angles are reported from 0 to 360, so a small tilt to the other side reads as, say,
    // 350. Folding it to -10 lets fabs measure the real size of the tilt.
    auto angle = [bag] {
        float z = bag->localEulerAngles().z;
        return z > 180.0f ? z - 360.0f : z;
    };
    EXPECT_FLOAT_EQ(angle(), 0.0f);
    Hold(true);
    // The bag's picture rocks while the finger tears it.
    float rocked = 0.0f;
    // The rocking passes through zero again and again, so the largest tilt over the 36 frames is
    // kept rather than one sample.
    for (int f = 0; f < 36; ++f) {
        RunFrames(1);
        rocked = std::max(rocked, std::fabs(angle()));
    }
    EXPECT_GT(rocked, 1.0f);
    EXPECT_TRUE(Opening()->IsTearing());
    engine::AudioSource* tearing = Opening()->soundAll->fxSound.get();
    EXPECT_TRUE(tearing->isPlaying());
    Hold(false);
    EXPECT_TRUE(tearing->isPaused()) << "the tearing sound stops with the finger";
    float paused = Opening()->savedTime;
    // The 36 frames held make about 0.6 s of tearing; the tolerance covers the extra frames run by
    // Hold itself.
    EXPECT_NEAR(paused, 0.6f, 0.05f);
    const float frozen = angle();
    RunSeconds(1.0);
    EXPECT_FLOAT_EQ(TearTime(), paused);
    EXPECT_FLOAT_EQ(angle(), frozen) << "a paused tear holds the bag where it was";
    EXPECT_FALSE(Opening()->isDone);
    Hold(true);
    // The tear resumes from the saved time: 0.6 s and this second make 1.6 s, just past the 1.5 s
    // needed. Had it started over, it would not be done yet.
    RunSeconds(1.0);
    EXPECT_TRUE(Opening()->isDone);  // 1.5 s of tearing in all
    // The burst squashes the bag and lets it spring back.
    EXPECT_FLOAT_EQ(angle(), 0.0f);
    float squashed = 0.0f;
    for (int f = 0; f < 12; ++f) {
        RunFrames(1);
        // The scale ends at 1 again, so the squash can only be seen by sampling frame by frame and
        // keeping the largest deviation.
        squashed = std::max(squashed, std::fabs(bag->localScale().x - 1.0f));
    }
    EXPECT_GT(squashed, 0.05f);
    Hold(false);
    EXPECT_FALSE(Opening()->btnExit->gameObject()->activeSelf());
    // Click returns false while the button is inactive, so the player cannot leave before the card
    // has been shown.
    ASSERT_FALSE(Click("Canvas/UIOpenBlindBag/BtnExit"));
    RunSeconds(2.5);
    EXPECT_FALSE(tearing->isPlaying()) << "the tearing loop ends with the burst";
    ASSERT_TRUE(Opening()->btnExit->gameObject()->activeSelf());
    EXPECT_TRUE(Opening()->isOpenDone);
    ASSERT_TRUE(Click("Canvas/UIOpenBlindBag/BtnExit"));
    RunSeconds(1.0);
    EXPECT_FALSE(Opening()->IsShow());
    EXPECT_TRUE(Bags()->objBlindBagDemo->activeSelf());
}

TEST_F(BlindBagScreensTest, TheFreeBagComesBackAfterLocalMidnightWithoutReopening) {
    StartApp();
    // The clock is set before the tab opens, one minute ahead of the reset at midnight.
    E().clock().SetNow(engine::DateTime(2026, 12, 27, 23, 59, 0));
    Store()->SetStar(19);  // one short of a bag: the free one pulses, 1.1 times its size each second
    OpenTab();
    ASSERT_TRUE(Bags()->btnVideoOpen->interactable());
    EXPECT_EQ(Bags()->buttonText->text(), "X1 FREE");
    EXPECT_TRUE(Bags()->objIconVideo->activeSelf());
    engine::Transform* button = Bags()->btnVideoOpen->transform();
    RunSeconds(1.0);
    EXPECT_NEAR(button->localScale().x, 1.1f, 0.01f);
    RunSeconds(1.0);
    EXPECT_NEAR(button->localScale().x, 1.0f, 0.01f);
    Bags()->OnButtonClickBtnVideoOpen();
    // The reward arrives some frames after the click, so the loop polls in steps of six frames
    // until the count changes. The limit of 600 rounds turns a reward that never comes into a
    // failed assert instead of an endless run.
    for (int i = 0; i < 600 && Bags()->clicksToday == 0; ++i) RunFrames(6);
    ASSERT_EQ(Bags()->clicksToday, 1);
    EXPECT_EQ(Prefs("ClicksTodayVidBB"), 1);
    EXPECT_EQ(E().prefs().GetString("NextResetTime", ""), "2026-12-28 00:00:00");
    EXPECT_TRUE(Events("spend").empty());
    Opening()->Show(false, false);
    RunFrames(2);
    EXPECT_FALSE(Bags()->btnVideoOpen->interactable());
    // Only hours and minutes are compared, since the seconds depend on how many frames the wait
    // took. At 23:59:00 sharp the text would begin with 00:01, so the clock has moved on with the
    // frames.
    EXPECT_EQ(Bags()->buttonText->text().substr(0, 5), "00:00");
    EXPECT_FALSE(Bags()->objIconVideo->activeSelf());
    EXPECT_EQ(Bags()->imgVideoOpen->sprite()->name, Bags()->spriteBGVideo[1]);
    Bags()->UpdateButtonState();
    // Read with no frame in between, this catches the start of the pop-in at scale 0; half a
    // second later it has reached full size.
    EXPECT_FLOAT_EQ(button->localScale().x, 0.0f) << "a used free bag pops in instead of pulsing";
    RunSeconds(0.5);
    EXPECT_FLOAT_EQ(button->localScale().x, 1.0f);
    // One second past the stored reset time. The tab stays open, so the running screen itself has
    // to notice the new day within two frames.
    E().clock().SetNow(engine::DateTime(2026, 12, 28, 0, 0, 1));
    RunFrames(2);
    EXPECT_TRUE(Bags()->btnVideoOpen->interactable());
    EXPECT_EQ(Bags()->buttonText->text(), "X1 FREE");
    EXPECT_EQ(Prefs("ClicksTodayVidBB"), 0);
}

TEST_F(BlindBagScreensTest, AnUnreadableResetTimeMeansTheNextMidnight) {
    StartApp();
    E().clock().SetNow(engine::DateTime(2026, 12, 27, 15, 0, 0));
    E().prefs().SetInt("ClicksTodayVidBB", 1);
    // Saved times are written year first, as the check below shows; this day-first text does not
    // parse.
    E().prefs().SetString("NextResetTime", "27/12/2026 11:00:00 PM");
    OpenTab();
    EXPECT_TRUE(log_.Contains("cannot be read"));
    EXPECT_EQ(E().prefs().GetString("NextResetTime", ""), "2026-12-28 00:00:00");
    // The used count survives the replaced time, so an unreadable value does not hand out a second
    // free bag on the same day.
    EXPECT_EQ(Bags()->clicksToday, 1);
    EXPECT_FALSE(Bags()->btnVideoOpen->interactable());
}

TEST_F(BlindBagScreensTest, CardsFallBackWhenTheirCatalogueIsShort) {
    StartApp();
    OpenTab();
    UIGiftBlindBag* card = Opening()->uiGiftBlindBag.get();
    // Fewer than five gift frames: the first bag gives the last of them.
    D_Frames frames;
    // Frame 0 is a STAR frame and frames 1 and 2 are GIFT frames, so there are only two gift
    // frames to count and the last one has id 2.
    for (int id = 0; id < 3; ++id)
        frames.arrDataFrames.push_back({id, id == 0 ? TypeFrameUnlock::STAR : TypeFrameUnlock::GIFT, 1, ""});
    // The card keeps a pointer to this local catalogue, so it has to stay alive for as long as the
    // card draws from it. The same holds for noSkins below.
    card->dataFrames = &frames;
    ASSERT_TRUE(card->Init(false));
    EXPECT_EQ(card->ItemGetNow.typeReward, TypeReward::FRAME);
    EXPECT_TRUE(Store()->IsFramesUnlocked(2));
    // A kind whose catalogue is empty gives a STAR card.
    Quillo::Minigame::HoriEndless::D_SkinInfoScreamChicken noSkins;
    card->dataChicken = &noSkins;
    // The draw above has used up the first bag, so this single row now decides the kind, and its
    // catalogue has nothing to offer.
    Bags()->dataBlindBag.itemGets = {{TypeReward::CHICKEN_SKIN, 1, "CHICKEN", "SKIN", TypeRare::EPIC}};
    // Init itself pays the stars of a STAR card, so the balance has to be read before the call.
    int stars = Store()->GetStar();
    ASSERT_TRUE(card->Init(false));
    EXPECT_EQ(card->ItemGetNow.typeReward, TypeReward::STAR);
    EXPECT_TRUE(card->objStar->activeSelf());
    EXPECT_EQ(Store()->GetStar(), stars + card->numStampGet);
}

TEST_F(BlindBagScreensTest, FormatTimeRemaining) {
    EXPECT_EQ(UIBlindBag::FormatTimeRemaining(engine::TimeSpan::FromSeconds(59)), "00:00:59");
    EXPECT_EQ(UIBlindBag::FormatTimeRemaining(engine::TimeSpan::FromHours(23.5)), "23:30:00");
    // Hours are counted in total and do not roll over into days: 101 hours stay 101 rather than
    // becoming 4 days and 5 hours.
    EXPECT_EQ(UIBlindBag::FormatTimeRemaining(engine::TimeSpan::FromHours(101)), "101:00:00");
}

}  // namespace
}  // namespace hubtest
