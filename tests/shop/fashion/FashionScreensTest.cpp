/*
 * Checks the fashion minigame's screens one behaviour at a time on the master scene: the duel and
 * its comment feed, the choice bubbles, matchmaking, the lobbies, the bundle and the album. SetUp
 * opens the minigame and keeps its level manager, duel screen and choice screen, which the tests
 * then show and hide themselves. Tests write cool-downs, intervals and bar values straight into
 * the screens to take chance out, then step simulated time to just before or just after the moment
 * they check. Progress is kept in preferences, so the order of steps within a test decides which
 * hints and free offers are still open.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "core/data/PlayerDataManager.h"
#include "core/game/GameManager.h"
#include "core/kits/SimplePool.h"
#include "core/ui/UiController.h"
#include "engine/core/Engine.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDriver.h"
#include "services/ads/PelicanAdManager.h"
#include "shop/fashion/AlbumHelper.h"
#include "shop/fashion/CharacterManager.h"
#include "shop/fashion/CharacterSkinChanger.h"
#include "shop/fashion/Comment.h"
#include "shop/fashion/PlayerDataManagerFashion.h"
#include "shop/fashion/UIMainFashion.h"
#include "shop/fashion/lor/CommentController.h"
#include "shop/fashion/lor/LevelManagerLOR.h"
#include "shop/fashion/lor/UIAlbum.h"
#include "shop/fashion/lor/UIButtonTap.h"
#include "shop/fashion/lor/UICharacterInfo.h"
#include "shop/fashion/lor/UIInGameLOR.h"
#include "shop/fashion/lor/UIItemOptionLOR.h"
#include "shop/fashion/lor/UIItemPet.h"
#include "shop/fashion/lor/UILobbyLOR.h"
#include "shop/fashion/lor/UIMatchMakingLOR.h"
#include "shop/fashion/lor/UIPicturingLOR.h"
#include "shop/fashion/lor/UIReviewLOR.h"
#include "shop/fashion/lor/UISpecialBundle.h"
#include "shop/fashion/lor/UIVersusBar.h"
#include "shop/fashion/wardrobe/Pet.h"
#include "tests/support/game/MasterSceneFixture.h"

using namespace Pelican;
using namespace Pelican::LeftOrRight;

namespace {

template <typename T>
T* Find(engine::Engine& e) {
    // Gives null when nothing matches; SetUp turns that into a failure for the screens it keeps.
    auto found = e.FindObjectsOfType<T>(true);
    return found.empty() ? nullptr : found.front();
}

// The fashion minigame opened on the master scene, as its hub tile opens it.
class FashionScreensTest : public testsupport::MasterSceneTest {
protected:
    // Opens the minigame by a direct call and gives it 2 s to load before looking up its objects.
    // GoogleTest does not run the test body after a fatal failure in SetUp, so the tests can use
    // the three pointers without checking them.
    void SetUp() override {
        MasterSceneTest::SetUp();
        LoadMaster();
        GM()->LoadAddressbleLevel(static_cast<int>(LEVEL_NAME::LVL_FASHION_MAGIC));
        RunSeconds(2.0);
        lor = LevelManagerLOR::Instance();
        review = Find<UIReviewLOR>(E());
        choice = Find<UIInGameLOR>(E());
        ASSERT_NE(lor, nullptr);
        ASSERT_NE(review, nullptr);
        ASSERT_NE(choice, nullptr);
    }
    // The duel shown with the player's bar at a value, past its countdown.
    void StartDuel(float value) {
        lor->SetGameModeLOR(GameModeLOR::Battle);
        review->Show(true, true);
        review->uiVersusBar->SetValue(value);
        review->playerClickCoolDown = 100.0f;  // no automatic player push unless a test asks
        RunSeconds(review->waitTime + 0.3);
        ASSERT_EQ(review->State(), UIReviewLOR::ReviewState::Scoring);
    }
    // These point into the loaded scene, so they must not be used after a replay or a restart of
    // the app.
    LevelManagerLOR* lor = nullptr;
    UIReviewLOR* review = nullptr;
    UIInGameLOR* choice = nullptr;
};

TEST_F(FashionScreensTest, PushesShareOneCoolDownAndTheBarEndsTheDuel) {
    // A cool-down of 100 s is longer than the whole test, so the opponent pushes only when the
    // test does it for him.
    review->opponentClickCoolDown = {100.0f, 100.0f};
    StartDuel(0.5f);
    UIVersusBar* bar = review->uiVersusBar;
    RunSeconds(0.6);
    // The call returns 0 for this accepted push and for the refused one below alike, so the bar's
    // value has to tell them apart: 0.5 + 0.05 + 0.05 = 0.6, while an accepted opponent push would
    // have pulled it lower.
    EXPECT_EQ(bar->UpdateVersusBar(1), 0);
    RunSeconds(0.3);
    EXPECT_EQ(bar->UpdateVersusBar(-1), 0);  // refused: within the shared cool-down
    RunSeconds(0.3);
    // The scoring starts with one player push, then this one; the opponent's was refused.
    EXPECT_NEAR(bar->Value(), 0.6f, 1e-4f);
    // Pushes from the player's repeating push take the bar to its end and win at once.
    for (int i = 0; i < 12 && review->State() != UIReviewLOR::ReviewState::Result; ++i) {
        RunSeconds(0.55);
        review->HandlePlayerClickTap();
    }
    EXPECT_EQ(review->State(), UIReviewLOR::ReviewState::Result);
    EXPECT_TRUE(review->PlayerWon());
}

// Covers both sides of the middle: 0.45 loses, and exactly 0.5 already wins for the player.
TEST_F(FashionScreensTest, TheForcedResultIsFinalAndJudgedOnTheClampedBar) {
    struct Case {
        float value;
        bool win;
    } cases[] = {{0.45f, false}, {0.5f, true}, {0.15f, false}, {0.9f, true}};
    for (const Case& k : cases) {
        // The last case left the screen in its result, which is final, so it is hidden first and
        // the next Show begins a new duel.
        review->Show(false, false);
        review->opponentClickCoolDown = {100.0f, 100.0f};
        StartDuel(0.5f);
        RunSeconds(0.6);  // the opening push has finished moving the bar
        review->uiVersusBar->SetValue(k.value);
        review->ChangeStateReview();
        EXPECT_EQ(review->PlayerWon(), k.win) << k.value;
        // Read from the bar and not taken from k.value, so the check holds even where the bar does
        // not keep 0.15 or 0.9 as given.
        float before = review->uiVersusBar->Value();
        // Nothing leaves the result: not the scheduled end, not a late countdown, not the pushes.
        review->ChangeState(UIReviewLOR::ReviewState::Scoring);
        RunSeconds(3.0);
        EXPECT_EQ(review->State(), UIReviewLOR::ReviewState::Result) << k.value;
        EXPECT_FLOAT_EQ(review->uiVersusBar->Value(), before) << k.value;
        // A timed call still pending here could fire into the next case's duel, so the result has
        // to cancel them.
        EXPECT_FALSE(review->IsInvoking()) << k.value;
    }
}

TEST_F(FashionScreensTest, AResultForcedDuringTheCountdownStopsTheDuelFromStarting) {
    lor->SetGameModeLOR(GameModeLOR::Battle);
    review->Show(true, true);
    RunSeconds(1.0);
    // One second in, the countdown is still running; the result is forced now, and the wait below
    // then runs past the moment when the countdown would have started the scoring.
    ASSERT_EQ(review->State(), UIReviewLOR::ReviewState::Wait);
    review->ChangeStateReview();
    RunSeconds(review->waitTime + 2.0);
    EXPECT_EQ(review->State(), UIReviewLOR::ReviewState::Result);
    // The bar and the tap button belong to the scoring, so finding them off shows that the
    // countdown's end did not start it.
    EXPECT_FALSE(review->uiVersusBar->gameObject()->activeSelf());
    EXPECT_FALSE(review->uiButtonTap->gameObject()->activeSelf());
}

TEST_F(FashionScreensTest, TheDuelsNameCardsShareOneSize) {
    // The name is set before Show so that the card is filled with it.
    lor->SetOpponentName("AN OPPONENT NAME FAR TOO LONG");
    review->Show(true, true);
    const int tight = review->opponentInfo->TxtName()->fontSize();
    // The long name has to shrink below 48, and "You" would fit without shrinking, so equal sizes
    // show that the shorter name takes over the tighter one's size.
    EXPECT_LT(tight, 48);
    EXPECT_EQ(review->playerInfo->TxtName()->text(), "You");
    EXPECT_EQ(review->playerInfo->TxtName()->fontSize(), tight);
}

TEST_F(FashionScreensTest, EmojiRatesFollowTheClampedBar) {
    // With so short a cool-down the opponent acts within the 0.1 s that the test waits after the
    // duel has begun.
    review->opponentClickCoolDown = {0.01f, 0.01f};
    StartDuel(0.15f);
    RunSeconds(0.1);
    EXPECT_TRUE(review->opponentEmoji->gameObject()->activeInHierarchy());
    // The two sides share one total: with the bar near its low end the opponent's emoji get 0.8 of
    // it, and the player's get the other 0.2 below.
    EXPECT_FLOAT_EQ(review->opponentEmoji->emission.rateOverTime, 0.8f * review->totalRateOverTime);
    review->uiVersusBar->SetValue(0.15f);
    // StartDuel left this at 100 s; it is lowered before the tap, so the player's pushes can
    // repeat while the hearts are given time to appear.
    review->playerClickCoolDown = 0.5f;
    review->HandlePlayerClickTap();
    EXPECT_FLOAT_EQ(review->playerEmoji->emission.rateOverTime, 0.2f * review->totalRateOverTime);
    RunSeconds(0.5);
    EXPECT_GT(review->playerEmoji->particleCount(), 0);  // hearts rise from the player's side
}

TEST_F(FashionScreensTest, TapSpeedsThePulseAndTheHintGoesForGood) {
    review->opponentClickCoolDown = {100.0f, 100.0f};
    StartDuel(0.5f);
    UIButtonTap* tap = review->uiButtonTap;
    ASSERT_TRUE(tap->objTapTut->activeSelf());
    EXPECT_FLOAT_EQ(tap->PulseSpeed(), 1.0f);
    engine::UiDriver driver(E());
    ASSERT_TRUE(driver.Click("FashionCanvas/UIReviewLOR/Tap/BtnTap"));
    // One tap raises the speed from 1 to 15 at once, and it falls back to 1 when that pulse has
    // completed.
    EXPECT_FLOAT_EQ(tap->PulseSpeed(), 15.0f);
    EXPECT_FALSE(tap->objTapTut->activeSelf());
    EXPECT_EQ(E().prefs().GetInt("LOR_TapTut_Seen", 0), 1);
    RunSeconds(0.2);  // the sped-up pulse completes and slows down again
    EXPECT_FLOAT_EQ(tap->PulseSpeed(), 1.0f);
    // Switching the button off and on runs its enabling code again, which has to go by the saved
    // LOR_TapTut_Seen and leave the hint hidden.
    tap->gameObject()->SetActive(false);
    tap->gameObject()->SetActive(true);
    EXPECT_FALSE(tap->objTapTut->activeSelf());
}

TEST_F(FashionScreensTest, TheFeedSpeaksOnceEachDrawnIntervalHasPassed) {
    auto* feed = Find<CommentController>(E());
    ASSERT_NE(feed, nullptr);
    // An equal minimum and maximum leave nothing to chance: each drawn interval is 0.5 s. It is
    // set before the duel starts because the first interval begins when the feed comes on.
    feed->minCommentInterval = feed->maxCommentInterval = 0.5f;
    StartDuel(0.5f);  // the feed came on with the duel, 0.05 s ago
    ASSERT_TRUE(review->Comments->activeInHierarchy());
    // Counted from when the feed came on, the checks fall at 0.45 s, 0.60 s and 1.10 s, around
    // comments due at 0.5 s and 1.0 s, so they see none, one and two.
    RunSeconds(0.4);
    EXPECT_TRUE(feed->Storage().empty());
    RunSeconds(0.15);
    EXPECT_EQ(feed->Storage().size(), 1u);
    RunSeconds(0.5);
    EXPECT_EQ(feed->Storage().size(), 2u);
}

TEST_F(FashionScreensTest, TheFeedKeepsItsFiveNewestComments) {
    auto* feed = Find<CommentController>(E());
    ASSERT_NE(feed, nullptr);
    // Plain pointers to the first two comments. They can still be read after a comment has left
    // the feed, because it is switched off and pooled, not destroyed.
    std::vector<Comment*> first;
    for (int i = 0; i < 6; ++i) {
        feed->SpawnComment();
        if (i < 2) first.push_back(feed->Storage().back().get());
    }
    // The sixth comment pushes out the first, so the second one now stands at the front.
    ASSERT_EQ(feed->Storage().size(), 5u);
    EXPECT_TRUE(feed->Storage().front() == first[1]);
    // The oldest line went back to the core pool, and the next comment reuses it.
    EXPECT_FALSE(first[0]->gameObject()->activeSelf());
    EXPECT_EQ(SimplePool::GetStackCount(feed->commentPrefab), 1);
    feed->SpawnComment();
    EXPECT_TRUE(feed->Storage().back() == first[0]);
    // A reused comment has to be put back under the feed's content, or it would be active without
    // being part of the list.
    EXPECT_TRUE(first[0]->transform()->parent() == feed->commentContent->transform());
}

TEST_F(FashionScreensTest, ABubbleWithoutAGarmentTakesNoChoice) {
    lor->SetGameModeLOR(GameModeLOR::Battle);
    DataLevelLOR* level = lor->GetDataLevelLOR();
    ASSERT_NE(level, nullptr);
    // The garment is taken from each female outfit, so whichever one the level offers, the left
    // bubble has nothing to show.
    for (auto& outfit : level->femaleOutfits) outfit.option1 = nullptr;
    choice->Show(true, true);
    RunSeconds(2.0);
    EXPECT_TRUE(log_.Contains("Failed to Setup: DataClothLOR is null"));
    EXPECT_FALSE(choice->btnLeft->btnOption->interactable());
    // Calls the handler directly, past the button that is no longer interactable, so the handler
    // itself has to refuse: the phase stays at 1 and nothing is added to the chosen clothes.
    choice->btnLeft->OnClickSelect();
    RunSeconds(3.0);
    EXPECT_EQ(lor->Phase(), 1);
    EXPECT_TRUE(lor->GetChosenClothes().empty());
}

// Goes through the free offers in the order a new player meets them. The new pair is free in the
// first battle, where no pet is offered; the pet then comes free in dress-up at phase 2. Using
// either one saves its own flag.
TEST_F(FashionScreensTest, FreeFirstNewOptionAndPetOfferOnlyInDressUpFromPhaseTwo) {
    lor->SetGameModeLOR(GameModeLOR::Battle);
    choice->Show(true, true);
    RunSeconds(2.0);
    EXPECT_FALSE(choice->iconAdNewOption->activeSelf());
    EXPECT_FALSE(choice->btnSelectPet->gameObject()->activeSelf());
    auto before = choice->btnLeft->DataClothLOR();
    choice->OnClickNewOption();  // free at battle level 0: a new pair at once
    EXPECT_EQ(E().prefs().GetInt("FreeNewOptionLOR", 0), 1);
    RunSeconds(0.6);
    // A new pair replaces the two garments on offer without counting as a choice, so the phase has
    // not moved.
    EXPECT_EQ(lor->Phase(), 1);
    choice->Show(false, false);

    // Mode and phase are set while the screen is hidden, so the next Show starts with both in
    // place.
    lor->SetGameModeLOR(GameModeLOR::DressUp);
    lor->SetPhase(2);
    choice->Show(true, true);
    RunSeconds(1.0);
    EXPECT_TRUE(choice->btnSelectPet->gameObject()->activeSelf());
    EXPECT_FALSE(choice->btnSelectPet->iconAd->activeSelf());
    choice->btnSelectPet->OnClickSelect();
    EXPECT_TRUE(lor->IsPetSelected);
    EXPECT_EQ(E().prefs().GetInt("FreeItemPetLOR", 0), 1);
    RunSeconds(1.5);  // the pet flies to its slot
    EXPECT_TRUE(choice->iconPetAtTop->gameObject()->activeSelf());

    // With both free offers used and the battle level at 1, a new Setup puts the ad icon on both
    // buttons.
    E().prefs().SetInt("LevelLOR", 1);
    choice->Setup();
    EXPECT_TRUE(choice->iconAdNewOption->activeSelf());
    EXPECT_TRUE(choice->btnSelectPet->iconAd->activeSelf());
}

TEST_F(FashionScreensTest, EachShowDrawsARoomThemeWithItsChair) {
    lor->SetGameModeLOR(GameModeLOR::Battle);
    ASSERT_GE(choice->themes.size(), 2u);
    std::set<std::string> rooms;
    // Many shows make it unlikely that chance brings up a single room: with two evenly drawn
    // themes, twelve equal draws have a chance of 2 × 0.5^12, about 1 in 2000.
    for (int show = 0; show < 12; ++show) {
        choice->Show(false, false);
        choice->Show(true, true);
        ASSERT_TRUE(choice->bg->gameObject()->activeSelf());
        const UIInGameLOR::Theme* drawn = nullptr;
        // The drawn theme is found by its background, and the chair's sprite, size, height and
        // scale are then compared with that same theme, so a room with another theme's chair
        // fails.
        for (const auto& theme : choice->themes)
            if (theme.bg == choice->bg->sprite()) drawn = &theme;
        ASSERT_NE(drawn, nullptr) << "the background is one of the themes";
        EXPECT_EQ(choice->itemChair->sprite(), drawn->chair);
        auto* chair = choice->itemChair->gameObject()->GetComponent<engine::RectTransform>();
        EXPECT_EQ(chair->sizeDelta(), drawn->chair->size) << "the chair at its native size";
        EXPECT_FLOAT_EQ(chair->anchoredPosition().y, drawn->chairPosition.y);
        EXPECT_FLOAT_EQ(choice->itemChair->transform()->localScale().x, drawn->chairScale.x);
        rooms.insert(drawn->bg->name);
    }
    EXPECT_GE(rooms.size(), 2u) << "a new theme is drawn each time";
    choice->Show(false, false);
    // Kept while the room is hidden. With the list empty, the next Show has nothing to draw from
    // and must leave this sprite in place.
    EXPECT_FALSE(choice->bg->gameObject()->activeSelf());
    // Without themes the room keeps the look it has.
    engine::SpriteRef kept = choice->bg->sprite();
    choice->themes.clear();
    choice->Show(true, true);
    EXPECT_EQ(choice->bg->sprite(), kept);
}

TEST_F(FashionScreensTest, TheHandHintComesAfterItsDelayOnTheRightBubbleUntilARightBubbleIsTapped) {
    lor->SetGameModeLOR(GameModeLOR::Battle);
    engine::UiDriver driver(E());
    choice->Show(true, true);
    // The two checks lie at 2.7 s and 2.9 s, on either side of the 2.8 s delay.
    RunSeconds(2.7);
    EXPECT_FALSE(choice->btnRight->handTutorial->activeSelf());  // 2.8 s after the pair shows
    RunSeconds(0.2);
    EXPECT_TRUE(choice->btnRight->handTutorial->activeSelf());
    EXPECT_FALSE(choice->btnLeft->handTutorial->activeSelf());
    // A left tap leaves the hint owed; a right tap ends it for good.
    ASSERT_TRUE(driver.Click("FashionCanvas/UIInGameLOR/BtnLeft/Button"));
    EXPECT_EQ(E().prefs().GetInt("HandTutorialLOR", 0), 0);
    // Runs past the pause between phases and the hint delay of the next pair. The same wait is
    // used again after the right tap, so a hint that stays away there is not simply late.
    RunSeconds(2.0 + choice->delayPhase + 3.0);
    EXPECT_TRUE(choice->btnRight->handTutorial->activeSelf());
    ASSERT_TRUE(driver.Click("FashionCanvas/UIInGameLOR/BtnRight/Button"));
    EXPECT_EQ(E().prefs().GetInt("HandTutorialLOR", 0), 1);
    EXPECT_FALSE(choice->btnRight->handTutorial->activeSelf());
    RunSeconds(2.0 + choice->delayPhase + 3.0);
    EXPECT_FALSE(choice->btnRight->handTutorial->activeSelf());
}

TEST_F(FashionScreensTest, TheModeLobbyShowsTheDressUpHintThenTheBattleHintThenNone) {
    auto* lobby = Find<UILobbyLOR>(E());
    ASSERT_NE(lobby, nullptr);
    // The hints are settled when the lobby is shown, so each reading hides and shows it again.
    // This also brings the lobby back after a click has led into a mode.
    auto hints = [&] {
        lobby->Show(false, false);
        lobby->Show(true, false);
        return std::pair{lobby->objTutDressUp->activeSelf(), lobby->objTutBattle->activeSelf()};
    };
    // The battle hint waits for the dress-up one: each click saves its own flag, and the pair goes
    // from (true, false) to (false, true) to (false, false).
    EXPECT_EQ(hints(), std::pair(true, false));
    lobby->OnClickDressUp();
    EXPECT_EQ(E().prefs().GetInt("FashionMagic_TutDressUp", 0), 1);
    EXPECT_EQ(hints(), std::pair(false, true));
    lobby->OnClickBattle();
    EXPECT_EQ(E().prefs().GetInt("FashionMagic_TutBattle", 0), 1);
    EXPECT_EQ(hints(), std::pair(false, false));
}

TEST_F(FashionScreensTest, BubblesHangUpsideDownAndBurstWhenChosenOrLeft) {
    lor->SetGameModeLOR(GameModeLOR::Battle);
    engine::UiDriver driver(E());
    choice->Show(true, true);
    RunSeconds(3.0);  // interactive, and the hand hint is out on the right bubble
    // Turned by 180 degrees, an object's right axis points left, so its x is cos 180 = -1. The
    // hand hint on the bubble is checked the same way below and turns with it.
    for (UIItemOptionLOR* option : {choice->btnLeft, choice->btnRight})
        EXPECT_NEAR(option->transform()->right().x, -1.0f, 1e-4f) << "held at 180 degrees";
    ASSERT_TRUE(choice->btnRight->handTutorial->activeSelf());
    EXPECT_NEAR(choice->btnRight->handTutorial->transform()->right().x, -1.0f, 1e-4f);
    EXPECT_FALSE(choice->btnLeft->fxBubbleExplode->isPlaying());
    ASSERT_TRUE(driver.Click("FashionCanvas/UIInGameLOR/BtnRight/Button"));
    // The first check, 0.55 s after the tap, falls between the two bursts, and the second, at 1.55
    // s, comes after both, so the chosen bubble must burst before the other.
    RunSeconds(0.55);
    EXPECT_TRUE(choice->btnRight->fxBubbleExplode->isPlaying()) << "the chosen bubble bursts";
    EXPECT_GT(choice->btnRight->fxBubbleExplode->particleCount(), 0);
    EXPECT_FALSE(choice->btnLeft->fxBubbleExplode->isPlaying());
    RunSeconds(1.0);
    EXPECT_TRUE(choice->btnLeft->fxBubbleExplode->isPlaying()) << "then the one left";
}

TEST_F(FashionScreensTest, TakingThePetBurstsTheOfferAndFliesFromTheBurst) {
    lor->SetGameModeLOR(GameModeLOR::DressUp);
    // The offer appears from phase 2 of dress-up, so both are set before the screen is shown.
    lor->SetPhase(2);
    engine::UiDriver driver(E());
    choice->Show(true, true);
    RunSeconds(1.0);
    UIItemPet* offer = choice->btnSelectPet;
    ASSERT_NE(offer->fxBreak, nullptr);
    // The offer's position is that of its burst effect, so the pet sets off from the place where
    // the bubble broke.
    EXPECT_EQ(offer->Pos(), offer->fxBreak->transform()->position());
    ASSERT_TRUE(driver.Click("FashionCanvas/UIInGameLOR/PetOffer/Content/Button"));
    EXPECT_FALSE(offer->content->activeSelf());
    EXPECT_TRUE(offer->fxBreak->isPlaying());
    EXPECT_TRUE(lor->IsPetSelected);
}

TEST_F(FashionScreensTest, BundleForStarsOrTheStarShop) {
    lor->SetGameModeLOR(GameModeLOR::Battle);
    choice->Show(true, true);
    RunSeconds(2.0);
    UISpecialBundle* bundle = choice->specialBundle;
    // With 120 stars against a price of 150 nothing may be taken: the balance and the total spent
    // stay as they were, and the star shop opens instead.
    Store()->SetStar(120);
    choice->OnClickSpecialBundle();
    ASSERT_TRUE(bundle->IsShow());
    ASSERT_NE(bundle->txtPrice, nullptr);
    EXPECT_EQ(bundle->txtPrice->text(), "150");
    bundle->OnClickUnlockCoin();
    EXPECT_EQ(Store()->GetStar(), 120);
    EXPECT_EQ(Store()->GetTotalStampSpend(), 0);
    ASSERT_NE(Ui()->PopupShopStamp, nullptr);
    EXPECT_TRUE(Ui()->PopupShopStamp->IsShow());
    Ui()->PopupShopStamp->Show(false, false);

    // Now the price can be paid: 400 - 150 = 250 are left, and the same 150 are added to the total
    // spent.
    Store()->SetStar(400);
    bundle->OnClickUnlockCoin();
    EXPECT_EQ(Store()->GetStar(), 250);
    EXPECT_EQ(Store()->GetTotalStampSpend(), 150);
    RunSeconds(2.5);  // the curtain closes, the review opens in the bundle
    EXPECT_TRUE(review->IsShow());
    EXPECT_FALSE(choice->IsShow());
    // The outfit is checked on the duel screen's player, where the bundle has to arrive, and not
    // just in the bundle itself.
    auto skins = bundle->Bundle()->GetSkins(Gender::Female);
    EXPECT_EQ(review->player->skinChanger->FindItem(TypeSkinFashion::fullbody)->idActive,
              skins.at(TypeSkinFashion::fullbody));
}

TEST_F(FashionScreensTest, MatchmakingHidesTheNameUntilTheLastShake) {
    auto* mm = Find<UIMatchMakingLOR>(E());
    mm->Show(true, true);
    EXPECT_FALSE(mm->btnStart->gameObject()->activeSelf());
    // The long name goes in while the search is still running, so the sizes are matched with it by
    // the time the start button shows.
    mm->playerInfoFindMatch->TxtName()->setText("A NAME FAR TOO LONG FOR ITS CARD");
    RunSeconds(5.0);
    ASSERT_TRUE(mm->btnStart->gameObject()->activeSelf());
    // The two names of the search share the size of the tighter one.
    const int tight = mm->playerInfoFindMatch->TxtName()->fontSize();
    EXPECT_LT(tight, 48);
    EXPECT_EQ(mm->opponentInfoFindMatch->TxtName()->fontSize(), tight);
    const auto& names = mm->SearchNames();
    ASSERT_GE(names.size(), 5u);
    ASSERT_LE(names.size(), 8u);
    // One name is recorded for each shake, and all but the last must be hidden. Writing i + 1 <
    // size() keeps the unsigned bound from wrapping.
    for (size_t i = 0; i + 1 < names.size(); ++i) EXPECT_EQ(names[i], "???");
    EXPECT_NE(names.back(), "???");
    // The name and outfit found here are handed to the level manager, from which the duel can take
    // its opponent.
    EXPECT_EQ(lor->OpponentName(), names.back());
    EXPECT_EQ(lor->OpponentOutfit(),
              mm->opponentInfoFindMatch->Character()->skinChanger->GetReplicateSkins());
}

TEST_F(FashionScreensTest, MatchmakingCardsComeInWithTheirViewAndLeaveBeforeTheNext) {
    auto* mm = Find<UIMatchMakingLOR>(E());
    auto x = [](UICharacterInfo* card) { return card->transform()->localPosition().x; };
    mm->Show(true, true);
    // A single frame after Show the cards are still beyond 600 to either side; they come to rest
    // at -240 and 240.
    RunFrames(1);
    EXPECT_LT(x(mm->playerInfoFindMatch), -600.0f);  // on its way in from the left
    EXPECT_GT(x(mm->opponentInfoFindMatch), 600.0f);
    RunSeconds(5.0);
    const float playerAtRest = x(mm->playerInfoFindMatch);
    EXPECT_NEAR(playerAtRest, -240.0f, 1.0f);
    mm->opponentInfoFindMatch->TxtName()->setText("A NAME FAR TOO LONG FOR ITS CARD");
    // The checks follow the cards after the click: at 0.45 s the search card has left, at 0.95 s
    // the versus cards rest at -260 and 260, at 1.95 s they are leaving too, and at 2.95 s the
    // screen has given way to the choice screen.
    mm->OnClickStart();
    RunSeconds(0.45);
    EXPECT_LT(x(mm->playerInfoFindMatch), -600.0f);  // sent away before the versus view
    RunSeconds(0.5);
    EXPECT_TRUE(mm->playerInfoStartMatch->gameObject()->activeInHierarchy());
    const int tight = mm->opponentInfoStartMatch->TxtName()->fontSize();
    EXPECT_LT(tight, 48);
    EXPECT_EQ(mm->playerInfoStartMatch->TxtName()->fontSize(), tight);  // "You" takes the tighter size
    EXPECT_NEAR(x(mm->playerInfoStartMatch), -260.0f, 1.0f);
    EXPECT_NEAR(x(mm->opponentInfoStartMatch), 260.0f, 1.0f);
    RunSeconds(1.0);
    EXPECT_GT(x(mm->opponentInfoStartMatch), 600.0f);  // leaving with the screen
    RunSeconds(1.0);
    EXPECT_FALSE(mm->IsShow());
    EXPECT_TRUE(choice->IsShow());
    // A new search brings the search cards back.
    mm->Show(true, true);
    RunSeconds(0.5);
    EXPECT_NEAR(x(mm->playerInfoFindMatch), playerAtRest, 1.0f);
}

TEST_F(FashionScreensTest, TheLobbyShowsTheSavedPetAndEachOpeningRestartsTheFashionNativeClocks) {
    auto* main = Find<UIMainFashion>(E());
    ASSERT_NE(main, nullptr);
    ASSERT_TRUE(main->Pet);
    EXPECT_TRUE(main->Pet->gameObject()->activeInHierarchy());
    EXPECT_EQ(main->Pet->ShownId(TypeSkinPet::cat), 0);  // a first start: cat item 0
    PlayerDataManagerFashion* data = PlayerDataManagerFashion::Instance();
    // The saved pet is a kind and an item number within that kind. The lobby takes both when it is
    // shown, hence the hide and show below.
    data->SetEquipTypeSkinPet(TypeSkinPet::dog);
    data->SetDataEquip("dog", 2);
    main->Show(false, false);
    main->Show(true, false);
    EXPECT_EQ(main->Pet->ShownId(TypeSkinPet::dog), 2);
    // A kind that is not on show reads as -1, so the cat has to go when the dog comes.
    EXPECT_EQ(main->Pet->ShownId(TypeSkinPet::cat), -1);

    // Both clocks are set a day back so that their capping has run out; if they are capping again
    // after the replay, the new opening must have restarted them.
    PelicanAdManager::cappedTimeNativeFashion() = PelicanAdManager::Now().AddDays(-1);
    PelicanAdManager::cappedTimeCollapFashion() = PelicanAdManager::Now().AddDays(-1);
    ASSERT_FALSE(PelicanAdManager::IsCappingNativeFashion());
    GM()->LoadLevelReplay();
    RunSeconds(2.0);
    // The replay built a new lobby, so it is looked up again and the old pointer is no longer
    // used.
    ASSERT_NE(Find<UIMainFashion>(E()), nullptr);
    EXPECT_TRUE(PelicanAdManager::IsCappingNativeFashion());
    EXPECT_TRUE(PelicanAdManager::IsCappingCollapFashion());
}

TEST_F(FashionScreensTest, AFullAlbumKeepsItsFirstNineteenAndPutsTheNewestLastAndReadsBadTextAsEmpty) {
    CharacterSkinChanger& skins = *review->player->skinChanger;
    auto top = [](int index) {
        return AlbumHelper::GetSkinDataFromSavedData(index, static_cast<int>(TypeSkinFashion::top)).id;
    };
    for (int i = 0; i < 22; ++i) {
        // Top i % 6 and shoes i / 6 give each of the 22 photos a pair of its own: photo 7 has top
        // 1 and shoes 1, photo 13 has top 1 and shoes 2.
        skins.FindItem(TypeSkinFashion::top)->idActive = i % 6;
        skins.FindItem(TypeSkinFashion::shoes)->idActive = i / 6;
        AlbumHelper::SaveOutfitToAlbum(skins);
        if (i == 20) {
            // Place 19 held top 19 % 6 = 1 and now holds 20 % 6 = 2; the 22nd photo then replaces
            // it with 21 % 6 = 3.
            EXPECT_EQ(top(19), 20 % 6);  // the 21st photo took the 20th place
        }
    }
    ASSERT_EQ(AlbumHelper::GetNumberOfoutfitSaved(), 20);
    // The first nineteen stay as they were; the newest (the 22nd) holds the last place.
    for (int i = 0; i < 19; ++i) EXPECT_EQ(top(i), i % 6) << i;
    EXPECT_EQ(top(19), 21 % 6);
    std::string text = E().prefs().GetString("AlbumData");
    // Fixes the layout of the saved text as well as its content: indented by two spaces, with
    // "type" as an outfit entry's first key.
    EXPECT_EQ(text.rfind("{\n  \"Data\": [\n    [\n      {\n        \"type\": 0,", 0), 0u)
        << text.substr(0, 80);
    auto json = nlohmann::json::parse(text);
    EXPECT_EQ(json["Data"].size(), 20u);

    AlbumHelper::RemoveSavedOutfit(2);
    EXPECT_EQ(AlbumHelper::GetNumberOfoutfitSaved(), 19);
    // The outfits after a removed one move down a place, so index 2 now shows what was at index 3,
    // with top 3.
    EXPECT_EQ(top(2), 3);

    // The closing bracket of the outer list and the closing brace are left out, so the text does
    // not parse, and the album must come up empty.
    E().prefs().SetString("AlbumData", "{\"Data\": [[{\"type\": 1}]");
    AlbumHelper::LoadAlbumData();
    EXPECT_EQ(AlbumHelper::GetNumberOfoutfitSaved(), 0);
    // No index is valid in an empty album: the call writes the message to the log and gives back a
    // skin with id 0.
    auto fallback = AlbumHelper::GetSkinDataFromSavedData(3, static_cast<int>(TypeSkinFashion::top));
    EXPECT_TRUE(log_.Contains("Faield to get SkinData: index is out of range"));
    EXPECT_EQ(fallback.id, 0);
}

// The album read in one app run is not what the next run sees: that one reads its own saved text.
TEST_F(FashionScreensTest, ANewAppRunReadsTheAlbumFromItsOwnStore) {
    CharacterSkinChanger& skins = *review->player->skinChanger;
    for (int i = 0; i < 3; ++i) AlbumHelper::SaveOutfitToAlbum(skins);
    ASSERT_EQ(AlbumHelper::GetNumberOfoutfitSaved(), 3);
    const std::string oneOutfit = R"({"Data": [[{"type": 1, "id": 2, "color": "#FFFFFFFF"}]]})";
    for (int run = 0; run < 4; ++run) {
        RestartApp();  // the scene and its character are gone; only the store's text is read
        // Preferences outlive the restart, so the key is deleted to empty the store. If the album
        // read in the run before were still held in memory, the count would be 3 in the first
        // round and 1 in the later ones.
        E().prefs().DeleteKey(AlbumHelper::kAlbumKey);
        EXPECT_EQ(AlbumHelper::GetNumberOfoutfitSaved(), 0) << run;
        E().prefs().SetString(AlbumHelper::kAlbumKey, oneOutfit);
        AlbumHelper::LoadAlbumData();
        ASSERT_EQ(AlbumHelper::GetNumberOfoutfitSaved(), 1) << run;
    }
}

TEST_F(FashionScreensTest, AnAlbumOutfitOpensFromItsTileAndCanBeRemoved) {
    CharacterSkinChanger& skins = *review->player->skinChanger;
    // Nine outfits fill two rows of four and begin a third, so that the spacing of the rows can be
    // compared.
    for (int i = 0; i < 9; ++i) {
        skins.FindItem(TypeSkinFashion::top)->idActive = i % 6;
        AlbumHelper::SaveOutfitToAlbum(skins);
    }
    engine::UiDriver driver(E());
    ASSERT_TRUE(driver.Click("FashionCanvas/UIMainFashion/BtnAlbum"));
    // At eight tiles a frame, nine tiles need two frames; the third is to spare.
    RunFrames(3);  // eight tiles a frame
    auto* album = Find<UIAlbum>(E());
    EXPECT_EQ(album->ShownItems(), 9);
    EXPECT_NE(album->Items()[0]->GetComponent<PoolMember>(), nullptr);  // made through the core pool
    // Four a row, left to right and top to bottom.
    auto at = [&](int i) { return album->Items()[i]->transform()->position(); };
    EXPECT_GT(at(1).x, at(0).x + 100);
    EXPECT_NEAR(at(4).x, at(0).x, 0.5f);
    EXPECT_LT(at(4).y, at(0).y - 100);
    // Tiles 0, 4 and 8 begin the three rows, and the second step down has to equal the first: rows
    // at y 0 and -150 would put tile 8 at -300.
    EXPECT_NEAR(at(8).y, at(4).y - (at(0).y - at(4).y), 0.5f);
    ASSERT_TRUE(driver.Click("FashionCanvas/UIAlbum/Content/Item8/Button"));
    RunFrames(2);
    ASSERT_TRUE(driver.IsVisible("FashionCanvas/UIAlbum/Detail/Panel/BtnRemove"));
    // The last tile must open the last outfit saved, i = 8, whose top is 8 % 6 = 2.
    EXPECT_EQ(album->detailPopup->character->skinChanger->FindItem(TypeSkinFashion::top)->idActive, 8 % 6);
    ASSERT_TRUE(driver.Click("FashionCanvas/UIAlbum/Detail/Panel/BtnRemove"));
    RunFrames(3);
    // Removing has to reach the saved album, the tiles on show and the popup, which closes because
    // its outfit is gone.
    EXPECT_EQ(AlbumHelper::GetNumberOfoutfitSaved(), 8);
    EXPECT_EQ(album->ShownItems(), 8);
    EXPECT_FALSE(driver.IsVisible("FashionCanvas/UIAlbum/Detail/Panel/BtnRemove"));
}

}  // namespace
