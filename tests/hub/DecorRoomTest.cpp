/*
 * Drives the lobby decoration room inside a running app and checks what gets stored, shown,
 * reported and played. A test starts the app or just loads the master scene, seeds stars, chapters
 * and objects, enters the room from the navigation bar and presses buttons by scene path. The
 * results are read back from the managers, the raw preferences, the recorded events and the audio
 * counters. Seeding comes before the room or window opens, because opening picks the chapter and
 * the offered rows from stored data. Waits are sized to fall just before or just after an
 * animation step, so changing a duration in the room means changing the sums here.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "core/data/PlayerDataManager.h"
#include "core/ui/UiController.h"
#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "hub/decor/ChapterController.h"
#include "hub/decor/D_ChapterInfo.h"
#include "hub/decor/DecorManager.h"
#include "hub/decor/DecorTutorialManager.h"
#include "hub/decor/ItemDecorBuild.h"
#include "hub/decor/ItemDecorStory.h"
#include "hub/decor/ItemPreviewReward.h"
#include "hub/decor/LobbyDecorDataManager.h"
#include "hub/decor/UiDecorBuild.h"
#include "hub/decor/UiDecorStory.h"
#include "hub/decor/UiLobbyDecoration.h"
#include "hub/decor/UiNotEnoughStars.h"
#include "hub/decor/UiOpenChapterReward.h"
#include "hub/decor/UiPopupChapterReward.h"
#include "hub/decor/UiUnlockNewChapter.h"
#include "hub/navigation/NavigationBar.h"
#include "hub/top/UiTop.h"
#include "tests/hub/HubRoomFixture.h"

namespace hubtest {
namespace {

using namespace Quillo::Minigame::LobbyDecoration;
using Data = LobbyDecorDataManager;

// The row number is appended straight to this path, so row 1's button is
// "Canvas/UiDecorBuild/Window/Item1/BtnBuild".
constexpr const char* kBuildRow = "Canvas/UiDecorBuild/Window/Item";

// The accessors ask for the manager on each call instead of keeping a pointer, so they stay usable
// in tests that restart the app halfway.
class DecorRoomTest : public HubRoomTest {
protected:
    DecorManager* Decor() { return DecorManager::Instance(); }
    UiDecorBuild* Build() { return Decor()->uiDecorBuild.get(); }
    // The argument is a place in the window, not an object id. The object on offer is the row's
    // objectIndex: once the first group is owned, these three rows carry objects 3, 4 and 5.
    ItemDecorBuild* Row(int i) { return Build()->arrItems[static_cast<size_t>(i)].get(); }
    // Uses the navigation bar's own click handler, so the menu change runs as it would for a
    // player. Room state is read after the two frames.
    void OpenRoom() {
        Ui()->NavigationBar->OnClickBtnNavBar(TypeMenu::HOME_DECOR);
        RunFrames(2);
    }
    // A failed ASSERT leaves just this helper, not the calling test. It also needs the void return
    // type, so the helper can't be changed to return a value while it asserts.
    void OpenBuild() {
        ASSERT_TRUE(Click("Canvas/UiLobbyDecoration/BtnBuild"));
        RunSeconds(1.0);
    }
    // Adds no waiting of its own, which lets a caller check what is stored at the tap before it
    // runs the animation.
    bool TapRow(int i) { return Click(std::string(kBuildRow) + std::to_string(i) + "/BtnBuild"); }
    // Marks objects as owned without a purchase, so a test can begin in a half-finished chapter
    // with its stars untouched.
    static void Buy(int chapter, std::initializer_list<int> ids) {
        for (int id : ids) Data::SetObjectUnlocked(chapter, id);
    }
    // Takes a count, not an index: 3 unlocks chapters 0, 1 and 2.
    static void UnlockChapters(int count) {
        for (int c = 0; c < count; ++c) Data::SetChapterUnlocked(c);
    }
    // The first row that offers an object.
    int OfferedRow() {
        for (int i = 0; i < 3; ++i)
            if (Row(i)->gameObject()->activeSelf()) return i;
        // No row is on offer. This isn't a usable row number, since Row's cast would turn it into
        // a huge index.
        return -1;
    }
    // Finds the chapter on show by comparing pointers, and gives -1 when it isn't in the list, as
    // with an empty room. This can differ from Data::GetCurrentChapter, the stored choice: right
    // after chapter 0 is finished the store says 1 while the room still shows 0.
    int CurrentIndex() {
        for (int i = 0; i < Decor()->ChapterCount(); ++i)
            if (Decor()->ListChapters()[static_cast<size_t>(i)].get() == Decor()->Chapter()) return i;
        return -1;
    }
};

// A decoration flag counts as set only when it holds exactly 1; the first-open flag and the new-version
// flags count whenever they are not 0.
TEST_F(DecorRoomTest, AFlagCountsOnlyWhenItHoldsExactlyOneButTheFirstOpenAndVersionFlagsWhenNotZero) {
    StartApp();
    struct Flag {
        const char* key;
        // Answers whether the flag counts as set, so the first-open entry is negated: a stored
        // value other than 0 means this is no longer the first opening.
        std::function<bool()> isSet;
        bool anyNonZero;
    } flags[] = {
        {"LB_CHAPTER_2_UNLOCK_STATUS", [] { return Data::IsChapterUnlocked(2); }, false},
        {"LB_CHAPTER_1_OBJECT_4_UNLOCK_STATUS", [] { return Data::IsObjectUnlocked(1, 4); }, false},
        {"_IS_SHOW_POP_UP_MODE_STORY", [] { return Data::IsShowPopupModeStory(); }, false},
        {"_IS_SHOW_POP_UP_NEW_STORY7", [] { return Data::IsShowPopupNewUpdate(7); }, false},
        {"_IS_DONE_DECOR_TUTORIAL", [] { return DecorTutorialManager::IsDoneTutorial(); }, false},
        {"_IS_FIRST_OPEN_GAME", [] { return !Data::IsFirstOpenGame(); }, true},
        {"DECOR_NEW_VERSION7", [] { return DecorManager::IsNewVersion(7); }, true},
    };
    for (const Flag& f : flags) {
        // 2 and -1 are the telling values, since 0 and 1 read the same under both rules. With 2
        // stored, a chapter flag must read as unset and a version flag as set.
        for (int stored : {0, 1, 2, -1}) {
            SCOPED_TRACE(testing::Message() << f.key << " = " << stored);
            // Writing the raw key instead of calling a setter also pins the key's spelling: a
            // reader that looked under another name would miss the 1.
            E().prefs().SetInt(f.key, stored);
            EXPECT_EQ(f.isSet(), f.anyNonZero ? stored != 0 : stored == 1);
        }
    }
}

TEST_F(DecorRoomTest, ThePriceIsStoredAtTheTapAndTheStampsOnlyCountItDown) {
    StartApp();
    ASSERT_TRUE(Data::IsChapterUnlocked(0));  // stored on the first start
    // One short of the 5-stamp lamp, yet enough for the 3-stamp bed, so the refusal below comes
    // from the price of the tapped row.
    Store()->SetStar(4);
    OpenRoom();
    OpenBuild();
    // Row 1 is the 5-stamp lamp: with 4 stamps the popup opens and nothing is taken.
    ASSERT_EQ(Row(1)->txtPrice->text(), "5");
    ASSERT_TRUE(TapRow(1));
    EXPECT_TRUE(Decor()->uiNotEnoughStars->IsShow());
    // The two windows swap places, so the build window has to be opened again before the next row
    // can be tapped.
    EXPECT_FALSE(Build()->IsShow());
    EXPECT_EQ(Store()->GetStar(), 4);
    EXPECT_FALSE(Data::IsObjectUnlocked(0, 1));
    ASSERT_TRUE(Click("Canvas/UiNotEnoughStars/Window/BtnNoThanks"));
    EXPECT_FALSE(Decor()->uiNotEnoughStars->IsShow());
    // Declining stays in the room. The other button, tried next, closes the popup too but changes
    // the menu.
    EXPECT_EQ(Ui()->NavigationBar->currentMenu, TypeMenu::HOME_DECOR);
    OpenBuild();
    ASSERT_TRUE(TapRow(1));
    ASSERT_TRUE(Click("Canvas/UiNotEnoughStars/Window/BtnPlay"));
    EXPECT_FALSE(Decor()->uiNotEnoughStars->IsShow());
    EXPECT_EQ(Ui()->NavigationBar->currentMenu, TypeMenu::LIST_LEVEL) << "play leads to the minigame list";
    OpenRoom();

    // The 3-stamp bed: stamps, object and spend are stored at the tap.
    Store()->SetStar(10);
    OpenBuild();
    ASSERT_EQ(Row(0)->txtPrice->text(), "3");
    ASSERT_TRUE(TapRow(0));
    // 10 - 3 = 7, read before any time has been run: the balance is final while the counters on
    // screen still have to catch up.
    EXPECT_EQ(Store()->GetStar(), 7);
    EXPECT_TRUE(Data::IsObjectUnlocked(0, 0));
    EXPECT_EQ(Store()->GetTotalStampSpend(), 3);
    auto spends = Events("spend");
    ASSERT_EQ(spends.size(), 1u);
    EXPECT_EQ(spends[0].params["position"], "unlock_item_chapter");
    // The volume is this purchase's price and the total is the lifetime spend. They agree here
    // because it is the first purchase.
    EXPECT_EQ(spends[0].params["volume"], 3);
    EXPECT_EQ(spends[0].params["total"], 3);
    // The shown price counts down as the stamps land, each landing popping the button again; the top
    // counter takes one star as each stamp leaves.
    ASSERT_TRUE(Row(0)->doScaleBtn);
    // Both lists start with the text on show and grow when it changes, so they end up as the
    // distinct values in order, however many frames each one lasts.
    std::vector<std::string> shown{Row(0)->txtPrice->text()};
    // The top counter is expected to start this list at 9, not 10: the first stamp has already
    // left by the time the tap returns.
    std::vector<std::string> top{Ui()->UiTop->txtStarsTop->text()};
    int pops = 0;
    for (int f = 0; f < 60; ++f) {
        RunFrames(1);
        // Read before the price check, whose continue would otherwise skip a frame in which the
        // top counter alone changed.
        if (Ui()->UiTop->txtStarsTop->text() != top.back()) top.push_back(Ui()->UiTop->txtStarsTop->text());
        if (Row(0)->txtPrice->text() == shown.back()) continue;
        shown.push_back(Row(0)->txtPrice->text());
        // Sampled in the very frame the price changes, so a pop counts when the landing started
        // it. The steps 3 to 2, 2 to 1 and 1 to 0 give three.
        pops += Row(0)->doScaleBtn->tween().IsPlaying() ? 1 : 0;
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"3", "2", "1", "0"}));
    EXPECT_EQ(top, (std::vector<std::string>{"9", "8", "7"}));
    EXPECT_EQ(pops, 3);
    auto& audio = E().System<engine::AudioSystem>();
    EXPECT_EQ(audio.CountStarts("stamp_fly"), 1) << "one flight sound for the purchase";
    EXPECT_EQ(audio.CountStarts("stamp_acquired"), 3) << "one landing sound a stamp";
    EXPECT_FALSE(log_.Contains("OBJECT_0_CHAPTER_0_UNLOCKED_AT_DAY_"));
    RunSeconds(1.0);
    EXPECT_EQ(Events("unlock_item").size(), 1u);
    EXPECT_TRUE(log_.Contains("OBJECT_0_CHAPTER_0_UNLOCKED_AT_DAY_")) << "a second after the last stamp";
    // Still the one event from the tap: the end of the animation must not report the spend again.
    EXPECT_EQ(Events("spend").size(), 1u);

    // The app stops in the middle of the animation: stars and object agree.
    RestartApp();
    // The -1 default tells a key that was never written from a stored number.
    EXPECT_EQ(E().prefs().GetInt("_STAR_AMOUNT", -1), 7);
    EXPECT_EQ(E().prefs().GetInt("LB_CHAPTER_0_OBJECT_0_UNLOCK_STATUS", 0), 1);
    EXPECT_EQ(E().prefs().GetInt("TotalStampSpend", -1), 3);
}

TEST_F(DecorRoomTest, ObjectsAreOfferedOneGroupAtATime) {
    StartApp();
    Store()->SetStar(100);
    OpenRoom();
    const D_ChapterInfo* data = Decor()->ChapterData(0);
    // Two groups of three: the second isn't offered until the first is owned in full.
    ASSERT_EQ(data->GetUnlockOrder(), (std::vector<std::vector<int>>{{0, 1, 2}, {3, 4, 5}}));
    Buy(0, {0, 2});
    // The whole current group comes back, owned objects included. Leaving out the owned 0 and 2 is
    // up to the rows, as checked next.
    EXPECT_EQ(DecorManager::GetObjectsToDisplay(0, data->GetUnlockOrder()), (std::vector<int>{0, 1, 2}));
    OpenBuild();
    // Only object 1 is offered, in row 1 moved up to the top place.
    EXPECT_FALSE(Row(0)->gameObject()->activeSelf());
    ASSERT_TRUE(Row(1)->gameObject()->activeSelf());
    EXPECT_FALSE(Row(2)->gameObject()->activeSelf());
    EXPECT_EQ(Row(1)->objectIndex, 1);
    // A lone offer takes the first height of the moved-up layout, while the row itself and its
    // object stay the same.
    EXPECT_EQ(Row(1)->transform()->localPosition().y, Build()->pointMoveUp[0].y);
    ASSERT_TRUE(TapRow(1));
    // Long enough for the stamps to land and the window to refill with the next group without
    // being closed.
    RunSeconds(6.0);
    ASSERT_TRUE(Build()->IsShow());
    // A set, because the test is about which objects are offered and not about which row holds
    // which.
    std::set<int> offered;
    for (int i = 0; i < 3; ++i)
        if (Row(i)->gameObject()->activeSelf()) offered.insert(Row(i)->objectIndex);
    EXPECT_EQ(offered, (std::set<int>{3, 4, 5}));
    // Objects 0, 1 and 2 are owned out of the chapter's six.
    EXPECT_EQ(Build()->txtProgress->text(), "3/6");
}

TEST_F(DecorRoomTest, TheLastObjectUnlocksTheNextChapterAndItsRewardsAtOnceAndTheGiftLeadsThere) {
    StartApp();
    Store()->SetStar(100);
    // Group one is complete and 3 and 4 of group two are owned, so object 5 is the last one left
    // and its purchase finishes the chapter.
    Buy(0, {0, 1, 2, 3, 4});
    OpenRoom();
    OpenBuild();
    // Searched for, because a single offer may sit in any of the three rows.
    int row = OfferedRow();
    ASSERT_GE(row, 0);
    ASSERT_EQ(Row(row)->objectIndex, 5);
    ASSERT_TRUE(TapRow(row));
    // At the tap: the next chapter, the chosen chapter and the chapter's avatar and frame.
    EXPECT_TRUE(Data::IsChapterUnlocked(1));
    EXPECT_EQ(Data::GetCurrentChapter(), 1);
    EXPECT_TRUE(Store()->IsAvatarUnlocked(12));
    EXPECT_TRUE(Store()->IsFramesUnlocked(11));
    EXPECT_EQ(CurrentIndex(), 0);  // the room keeps the finished chapter on show

    RunSeconds(6.0);
    UiOpenChapterReward* gift = Decor()->uiOpenChapterReward.get();
    ASSERT_TRUE(gift->IsShow());
    EXPECT_FALSE(Build()->IsShow());
    // The gift has to rise, open and reveal its rewards before its button accepts a press.
    RunSeconds(4.0);
    ASSERT_TRUE(gift->btnTapToReceive->interactable());
    gift->btnTapToReceive->Press();
    // The gift hides 1.2 s after the press, so this stop falls between its closing and the popup.
    // The popup is checked 6.5 s after the press.
    RunSeconds(2.0);
    EXPECT_FALSE(gift->IsShow());
    EXPECT_FALSE(Decor()->uiUnlockNewChapter->IsShow());  // the fireworks first
    RunSeconds(4.5);
    ASSERT_TRUE(Decor()->uiUnlockNewChapter->IsShow());
    ASSERT_TRUE(Click("Canvas/UiUnlockNewChapter/Window/BtnConfirm"));
    RunSeconds(1.0);
    EXPECT_EQ(CurrentIndex(), 1);
    // Moving on swaps the scene objects too: the new chapter becomes active and the finished one
    // inactive, so the two never overlap on screen.
    EXPECT_TRUE(Decor()->ListChapters()[1]->gameObject()->activeSelf());
    EXPECT_FALSE(Decor()->ListChapters()[0]->gameObject()->activeSelf());
    EXPECT_TRUE(Ui()->NavigationBar->objectNavBar->activeSelf());
}

TEST_F(DecorRoomTest, TheChapterGiftIdlesWhileItRisesThenOpensAndRevealsOnItsTimes) {
    StartApp();
    OpenRoom();
    UiOpenChapterReward* gift = Decor()->uiOpenChapterReward.get();
    auto& audio = E().System<engine::AudioSystem>();
    gift->Setup({{TypeReward::AVATAR, 12}, {TypeReward::FRAME, 11}}, false);
    gift->OpenGift();
    // Asks for the track's current entry anew at each use, because the idle entry is replaced when
    // the opening animation starts.
    auto current = [gift] { return gift->giftSkeletonGraphic->state()->GetCurrent(0); };
    ASSERT_TRUE(current());
    EXPECT_EQ(current()->animationName(), gift->animIdle);
    EXPECT_TRUE(current()->Loop);
    engine::Transform* box = gift->giftSkeletonGraphic->transform();
    // The two extra frames step just past the end of the rise. The times below count from here,
    // where the opening animation begins.
    RunSeconds(1.5 + 2 * kFrame);  // the rise to the open place
    EXPECT_EQ(current()->animationName(), gift->animOpen);
    RunSeconds(0.2);
    EXPECT_NE(box->localScale().x, gift->openScale) << "the box's picture squashes while it opens";
    EXPECT_EQ(audio.CountStarts("story_gift"), 0);
    // 0.2 + 0.45 = 0.65 s, past the sound at 0.58 s but short of the reveal at 0.78 s, so the
    // first reward must still have no size.
    RunSeconds(0.45);
    EXPECT_EQ(audio.CountStarts("story_gift"), 1) << "the gift's sound at 0.58 s";
    EXPECT_FLOAT_EQ(gift->arrItems[0]->transform()->localScale().x, 0.0f);
    // Now at 0.80 s, just past the reveal.
    RunSeconds(0.15);
    EXPECT_FLOAT_EQ(box->localScale().x, gift->openScale) << "and is back when it has opened";
    for (size_t i = 0; i < gift->arrItems.size(); ++i)
        EXPECT_EQ(gift->arrItems[i]->gameObject()->activeSelf(), i < 2) << "two rewards fly out at 0.78 s";
    EXPECT_GT(gift->arrItems[0]->transform()->localScale().x, 0.0f);
    // 0.80 + 1.6 = 2.40 s, while the prompt is due at 0.78 + 1.7 = 2.48 s. The next 0.15 s crosses
    // that moment.
    RunSeconds(1.6);
    EXPECT_FALSE(gift->objectTapToReceive->activeSelf());
    RunSeconds(0.15);
    EXPECT_TRUE(gift->objectTapToReceive->activeSelf()) << "the tap prompt 1.7 s later";
    EXPECT_EQ(audio.CountStarts("bubble_pop"), 2) << "one pop a reward as it settles";

    // Received: the rewards fly into the top bar's avatar, which pops for each; then the fireworks.
    engine::Transform* avatar = Ui()->UiTop->holderBtnAva->transform();
    ASSERT_TRUE(Click("Canvas/UiOpenChapterReward/BtnTapToReceive"));
    EXPECT_FALSE(gift->objectTapToReceive->activeSelf());
    // Switched off by the same press that starts the flight, so a second tap can't receive the
    // rewards twice.
    EXPECT_FALSE(gift->btnTapToReceive->interactable());
    EXPECT_EQ(audio.CountStarts("stamp_fly"), 1);
    // The wait after the tap adds up as 0.55 s, past the first landing at 0.5 s, then 0.65 s, past
    // the second at 0.6 s, and finally 1.25 s, past the hiding at 1.2 s.
    RunSeconds(0.55);
    EXPECT_EQ(audio.CountStarts("stamp_acquired"), 1) << "the first reward lands after 0.5 s";
    EXPECT_FLOAT_EQ(gift->arrItems[0]->transform()->localScale().x, 0.0f);
    RunSeconds(0.1);
    EXPECT_EQ(audio.CountStarts("stamp_acquired"), 2) << "the second 0.1 s later";
    EXPECT_GT(avatar->localScale().x, 1.0f) << "the avatar pops";
    EXPECT_TRUE(gift->IsShow());
    RunSeconds(0.6);
    EXPECT_FALSE(gift->IsShow()) << "hidden 1.2 s after the tap";
    EXPECT_EQ(audio.CountStarts("firework"), 1);
}

TEST_F(DecorRoomTest, FinishingTheLastChapterShowsNoNewChapterPopup) {
    StartApp();
    Store()->SetStar(100);
    UnlockChapters(3);
    Buy(0, {0, 1, 2, 3, 4, 5});
    Buy(1, {0, 1, 2, 3, 4, 5});
    // The last chapter has a seventh object, id 6, which is left out here so that one purchase
    // finishes the whole room.
    Buy(2, {0, 1, 2, 3, 4, 5});
    OpenRoom();
    ASSERT_EQ(CurrentIndex(), 2);
    OpenBuild();
    ASSERT_EQ(Row(OfferedRow())->objectIndex, 6);
    ASSERT_TRUE(TapRow(OfferedRow()));
    // The avatar is granted at the tap, as for the other chapters. Being last changes just what
    // follows the gift.
    EXPECT_TRUE(Store()->IsAvatarUnlocked(14));
    RunSeconds(9.0);
    ASSERT_TRUE(Decor()->uiOpenChapterReward->IsShow());
    Decor()->uiOpenChapterReward->btnTapToReceive->Press();
    // After an earlier chapter the new-chapter popup is up within 6.5 s of the press, so by 7 s
    // its absence means it was skipped and isn't merely late.
    RunSeconds(7.0);
    EXPECT_FALSE(Decor()->uiUnlockNewChapter->IsShow());
    EXPECT_TRUE(Ui()->NavigationBar->objectNavBar->activeSelf());
    EXPECT_TRUE(Decor()->uiLobbyDecoration->btnStory->gameObject()->activeSelf());
}

// Nothing in the room opens the one-reward popup; driven here as a caller would.
TEST_F(DecorRoomTest, TheOneRewardPopupOwnsAnAvatarAndLeadsToTheNewChapterUnlessItWasTheLast) {
    StartApp();
    OpenRoom();
    UiPopupChapterReward* popup = Decor()->uiPopupChapterReward.get();
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->gameObject()->activeSelf());
    // The confirm button below opens this popup, so it is told beforehand which chapter to
    // announce.
    Decor()->uiUnlockNewChapter->SetChapterIndex(1);

    popup->Init({TypeReward::FRAME, 9, 1}, false);
    EXPECT_FALSE(Store()->IsFramesUnlocked(9));  // only an avatar is stored
    // Init stores the avatar, before the popup is even shown, so ownership doesn't depend on the
    // player pressing confirm.
    popup->Init({TypeReward::AVATAR, 5, 1}, false);
    EXPECT_TRUE(Store()->IsAvatarUnlocked(5));
    ASSERT_TRUE(popup->iconReward->sprite());
    EXPECT_EQ(popup->iconReward->sprite()->name, "avatar_5");
    popup->Show(true, false);
    RunFrames(2);
    ASSERT_TRUE(Click("Canvas/UiPopupChapterReward/Window/BtnConfirm"));
    RunFrames(1);
    EXPECT_FALSE(popup->gameObject()->activeSelf());  // closed at once
    EXPECT_TRUE(Decor()->uiUnlockNewChapter->IsShow());
    // Closed by hand so that the final check can't mistake this popup for one opened by the second
    // confirm.
    Decor()->uiUnlockNewChapter->Show(false, false);

    // The true flag marks the last chapter: confirming closes the popup and opens nothing after
    // it.
    popup->Init({TypeReward::AVATAR, 6, 1}, true);
    popup->Show(true, false);
    RunFrames(2);
    ASSERT_TRUE(Click("Canvas/UiPopupChapterReward/Window/BtnConfirm"));
    RunSeconds(1.0);
    EXPECT_FALSE(popup->IsShow());
    EXPECT_FALSE(Decor()->uiUnlockNewChapter->IsShow());
}

TEST_F(DecorRoomTest, OpeningTheRoomChoosesTheChapterFromWhatIsStored) {
    struct Case {
        const char* name;
        int unlocked;                          // chapters 0 .. unlocked-1
        std::vector<std::pair<int, int>> all;  // chapters whose objects are all bought
        // Written as the stored current chapter before the room opens. It counts when the room is
        // complete and the value is a chapter in the list.
        int chosen;
        // The list index the room must open on. With three chapters, a stored 7 is off the list
        // and falls back to index 2.
        int shown;
        bool nextUnlocked;
    };
    // Objects in each chapter, used to buy one completely: ids 0 to 5 in the first two and 0 to 6
    // in the third.
    const int counts[] = {6, 6, 7};
    for (const Case& c : {
             Case{"interrupted purchase: the finished chapter's successor is unlocked",
                  2,
                  {{0, 0}, {1, 0}},
                  0,
                  2,
                  true},
             Case{"room incomplete: back to the last chapter", 3, {{0, 0}}, 0, 2, true},
             Case{"room complete: the chosen chapter", 3, {{0, 0}, {1, 0}, {2, 0}}, 1, 1, true},
             Case{"room complete, chosen chapter off the list: the last",
                  3,
                  {{0, 0}, {1, 0}, {2, 0}},
                  7,
                  2,
                  true},
         }) {
        SCOPED_TRACE(c.name);
        // Stored flags outlive a restart, so purchases and unlocks from earlier cases remain. The
        // cases are ordered so that each adds to what is there; a new one has to fit that order.
        RestartApp();
        UnlockChapters(c.unlocked);
        for (auto [chapter, unused] : c.all)
            for (int id = 0; id < counts[chapter]; ++id) Data::SetObjectUnlocked(chapter, id);
        Data::SetCurrentChapter(c.chosen);
        // Loaded after the flags are written, so the scene starts from the case's data.
        LoadMaster();
        OpenRoom();
        EXPECT_EQ(CurrentIndex(), c.shown);
        EXPECT_EQ(Data::IsChapterUnlocked(2), c.nextUnlocked);
    }
}

TEST_F(DecorRoomTest, AllChaptersUnlockedStopsAtTheFirstLockedOne) {
    LoadMaster();
    // Leaves chapter 1 locked between two unlocked ones. The scan ends at that gap, so the latest
    // chapter is 0 even though chapter 2 has its flag.
    Data::SetChapterUnlocked(2);
    EXPECT_FALSE(Decor()->IsAllChapterUnlocked());
    EXPECT_EQ(Decor()->GetLatestUnlockedChapter(), 0);
}

TEST_F(DecorRoomTest, TheTutorialHandsShowOnlyWithStarsAndEndWithTheFirstPurchase) {
    StartApp();
    auto* room = Decor()->uiLobbyDecoration.get();
    OpenRoom();
    EXPECT_FALSE(room->objDecorTut[0]->activeSelf());  // no stars, no hands
    // Leaves and enters again, so that the room's opening sees the stars given in between.
    Ui()->NavigationBar->OnClickBtnNavBar(TypeMenu::LIST_LEVEL);
    Store()->SetStar(10);
    OpenRoom();
    EXPECT_TRUE(room->objDecorTut[0]->activeSelf());
    OpenBuild();
    EXPECT_FALSE(room->objDecorTut[0]->activeSelf());
    // The hint moves on with the player, from the room's build button to the window behind it.
    EXPECT_TRUE(Build()->decorTutHand->activeSelf());
    ASSERT_TRUE(TapRow(0));
    // Finished at the tap itself, not at the end of the animation, so leaving halfway doesn't
    // bring the tutorial back.
    EXPECT_TRUE(DecorTutorialManager::IsDoneTutorial());
    RunSeconds(6.0);
    EXPECT_FALSE(Build()->decorTutHand->activeSelf());
    // The bed cost 3 of the 10 stars, so the hands stay away because the tutorial is done and not
    // for want of stars.
    Ui()->NavigationBar->OnClickBtnNavBar(TypeMenu::LIST_LEVEL);
    EXPECT_FALSE(Ui()->NavigationBar->decorTutHand->activeSelf());
    OpenRoom();
    EXPECT_FALSE(room->objDecorTut[0]->activeSelf());
}

TEST_F(DecorRoomTest, TheStoryScreenListsTheChaptersAndAFinishedOneIsOnlyViewed) {
    StartApp();
    // Chapters 0 and 1 are open and chapter 2 stays locked, which gives the list a finished, a
    // current and a locked entry.
    Data::SetChapterUnlocked(1);
    Buy(0, {0, 1, 2, 3, 4, 5});
    OpenRoom();
    ASSERT_TRUE(Click("Canvas/UiLobbyDecoration/BtnStory"));
    RunSeconds(1.0);
    UiDecorStory* story = Decor()->uiDecorStory.get();
    ASSERT_TRUE(story->IsShow());
    // Titles count from one: index 0 reads "CHAPTER 1".
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(story->arrItems[static_cast<size_t>(i)]->txtTitle->text(),
                  "CHAPTER " + std::to_string(i + 1));
    EXPECT_TRUE(story->arrItems[2]->lockObject->activeSelf());
    EXPECT_TRUE(story->arrItems[0]->btnView->gameObject()->activeSelf());

    // A finished chapter: only the back-to-story button.
    story->OnClickBtnChoose(0);
    RunFrames(2);
    auto* room = Decor()->uiLobbyDecoration.get();
    EXPECT_EQ(CurrentIndex(), 0);
    // Viewing a finished chapter also stores it as the chosen one.
    EXPECT_EQ(Data::GetCurrentChapter(), 0);
    EXPECT_FALSE(Ui()->NavigationBar->objectNavBar->activeSelf());
    EXPECT_FALSE(room->btnStory->gameObject()->activeSelf());
    EXPECT_TRUE(room->btnBackToStory->gameObject()->activeSelf());
    ASSERT_TRUE(Click("Canvas/UiLobbyDecoration/BtnBackToStory"));
    EXPECT_FALSE(room->btnBackToStory->gameObject()->activeSelf());
    EXPECT_TRUE(room->btnStory->gameObject()->activeSelf());
    EXPECT_TRUE(room->btnTurnOffUi->gameObject()->activeSelf());
    EXPECT_FALSE(room->btnBuild->gameObject()->activeSelf()) << "nothing left to build here";
    EXPECT_FALSE(Ui()->NavigationBar->objectNavBar->activeSelf()) << "the navigation bar stays as it was";
    // The current chapter: the normal controls.
    story->Show(true, false);
    story->OnClickBtnChoose(1);
    RunFrames(2);
    EXPECT_EQ(CurrentIndex(), 1);
    // Choosing the unfinished chapter brings back the navigation bar, which viewing the finished
    // one had hidden.
    EXPECT_TRUE(Ui()->NavigationBar->objectNavBar->activeSelf());
    EXPECT_TRUE(room->btnBuild->gameObject()->activeSelf());
    EXPECT_FALSE(room->btnBackToStory->gameObject()->activeSelf());
}

TEST_F(DecorRoomTest, ARoomWithoutChaptersShowsAnEmptyProgress) {
    LoadMaster();
    // Emptied after the scene is loaded but before the room opens, so opening has no chapter to
    // pick.
    Decor()->arrChapters.clear();
    OpenRoom();
    EXPECT_EQ(Decor()->Chapter(), nullptr);
    EXPECT_EQ(Decor()->uiLobbyDecoration->txtProgressBuild->text(), "0/0");
    EXPECT_FALSE(Decor()->uiLobbyDecoration->btnBuild->gameObject()->activeSelf());
    // The window is opened directly, since its button is hidden here. It has to cope with a null
    // chapter and leave its close button working, or the player would be stuck in it.
    Build()->Show(true, false);
    Build()->Refresh();
    EXPECT_EQ(Build()->txtProgress->text(), "0/0");
    EXPECT_TRUE(Build()->btnClose->interactable());
}

TEST_F(DecorRoomTest, TheBackButtonClosesTheStoryButKeepsTheRoom) {
    StartApp();
    OpenRoom();
    // The key is held for a frame before it is released, so the app gets to see it down. The
    // second that follows lets a closing screen finish.
    auto back = [this] {
        engine::Input::Of(E()).InjectKeyDown(engine::KeyCode::Escape);
        RunFrames(1);
        engine::Input::Of(E()).InjectKeyUp(engine::KeyCode::Escape);
        RunSeconds(1.0);
    };
    ASSERT_TRUE(Click("Canvas/UiLobbyDecoration/BtnStory"));
    RunSeconds(1.0);
    back();
    EXPECT_FALSE(Decor()->uiDecorStory->IsShow());
    EXPECT_TRUE(Decor()->uiLobbyDecoration->IsShow());
    // With the story gone, the next press reaches the room itself, which must ignore it.
    back();
    EXPECT_TRUE(Decor()->uiLobbyDecoration->IsShow());
}

TEST_F(DecorRoomTest, TheViewToggleHidesAndReturnsTheBars) {
    StartApp();
    OpenRoom();
    ASSERT_TRUE(Click("Canvas/UiLobbyDecoration/BtnTurnOffUi"));
    EXPECT_FALSE(Ui()->NavigationBar->objectNavBar->activeSelf());
    EXPECT_FALSE(Decor()->uiLobbyDecoration->btnBuild->gameObject()->activeSelf());
    // The same button works both ways, so it has to stay clickable while the other controls are
    // hidden.
    ASSERT_TRUE(Click("Canvas/UiLobbyDecoration/BtnTurnOffUi"));
    EXPECT_TRUE(Ui()->NavigationBar->objectNavBar->activeSelf());
    EXPECT_TRUE(Decor()->uiLobbyDecoration->btnBuild->gameObject()->activeSelf());
}

}  // namespace
}  // namespace hubtest
