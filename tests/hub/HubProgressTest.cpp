/*
 * Tests how experience, stars and unlocks travel through the hub: an award goes through the
 * currency manager, the level controller or a popup, changes the saved data, and is then played
 * out by the top bar's panels. Most tests load the master scene, make one award and run time past
 * its animation, comparing the stored value with the text, fill or position on screen. Panels
 * share a busy state while they animate, so a test lets one award finish before it measures the
 * next unless the overlap is its subject. The remaining tests cover the offline pause, the avatar
 * fallback and the level road.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "core/data/PlayerDataManager.h"
#include "core/data/PlayerLevelDataManager.h"
#include "core/game/GameManager.h"
#include "core/ui/DataTextureSkin.h"
#include "core/ui/UiController.h"
#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/audio/AudioSystem.h"
#include "engine/net/HttpClient.h"
#include "engine/scene/SceneObject.h"
#include "engine/sdk/PlatformServices.h"
#include "engine/sdk/platform/SimulatedAndroidBridge.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDriver.h"
#include "hub/avatar/D_Avatars.h"
#include "hub/avatar/UiChooseAvatar.h"
#include "hub/currency/CurrencyManager.h"
#include "hub/level/ContentLevel.h"
#include "hub/level/ItemContentLevel.h"
#include "hub/level/ItemDisplayReward.h"
#include "hub/level/PlayerLevelController.h"
#include "hub/level/UiDisplayLevelReward.h"
#include "hub/level/UiTopExp.h"
#include "hub/level/UiTopLeftSide.h"
#include "hub/profile/UiAvatar.h"
#include "hub/top/UiTop.h"
#include "hub/ui/PopupNoInternet.h"
#include "hub/unlock/ItemFreeReward.h"
#include "hub/unlock/PopupUnlockMode.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/SdkOutput.h"
#include "tests/support/game/MasterSceneFixture.h"

using namespace Pelican;
namespace UL = Quillo::Minigame::UserLevel;
using Quillo::Minigame::LobbyDecoration::CurrencyManager;

namespace {

class HubProgressTest : public testsupport::MasterSceneTest {
protected:
    // Gives the controller, not a number. The level is Level()->Level(), counted from 0, and what
    // the player reads is one higher.
    UL::PlayerLevelController* Level() { return UL::PlayerLevelController::Instance(); }
    UL::UiTopLeftSide* LeftSide() { return Ui()->UiTop->UiTopLeftSide.get(); }
    // While this panel is active the hub takes no input, so a gain that never switched it off
    // would lock the player out.
    bool Blocked() { return LeftSide()->noInteractPanel->activeSelf(); }
};

TEST_F(HubProgressTest, ExperienceArithmeticSavesAndReportsEveryLevel) {
    LoadMaster();
    ASSERT_NE(Level(), nullptr);
    EXPECT_EQ(Level()->Level(), 0);
    EXPECT_EQ(Level()->DisplayLevel(), 1);
    // A fresh profile's lifetime total reads 1, not 0, so other tests compare differences in this
    // total.
    EXPECT_FLOAT_EQ(UL::PlayerLevelDataManager::GetTotalExp(), 1.0f);
    std::vector<int> reached;
    Level()->OnLevelUp.Add([&](int l) { reached.push_back(l); });
    struct Case {
        float start, gain;
        int levelUps;
        float left;
    };
    // A level takes 100 and the rest carries over: 80 + 250 = 330 gives three levels and leaves
    // 30. Exactly 100 fills the bar and leaves an empty one, while 10 + 40 = 50 gives no level.
    for (Case c : {Case{0, 100, 1, 0}, Case{80, 250, 3, 30}, Case{10, 40, 0, 50}}) {
        reached.clear();
        int before = Level()->Level();
        float have = Level()->CurrentExp();
        int ups = 0;
        // The amount can be negative: the second case leaves 30 and the third starts at 10, so
        // this adds -20. The result stays below 100, so no level is gained here.
        Level()->AddExp(c.start - have, ups);  // bring the bar to the case's start
        ASSERT_EQ(ups, 0);
        reached.clear();
        Level()->AddExp(c.gain, ups);
        EXPECT_EQ(ups, c.levelUps);
        EXPECT_FLOAT_EQ(Level()->CurrentExp(), c.left);
        EXPECT_FLOAT_EQ(UL::PlayerLevelDataManager::GetCurrentExp(), c.left);
        ASSERT_EQ(static_cast<int>(reached.size()), c.levelUps);
        // Levels are reported one by one, without skipping: the second case starts at level 1 and
        // must report 2, 3 and 4.
        for (int i = 0; i < c.levelUps; ++i) EXPECT_EQ(reached[static_cast<size_t>(i)], before + 1 + i);
        EXPECT_EQ(UL::PlayerLevelDataManager::GetLevel(), before + c.levelUps);
    }
}

TEST_F(HubProgressTest, ExperienceGainAlwaysEndsWithTheHubUsable) {
    LoadMaster();
    RunFrames(2);
    LeftSide()->AddExpToLeftSideHalfAnim(40);
    EXPECT_TRUE(Blocked());
    EXPECT_TRUE(LeftSide()->isAnimating);
    // Outlasts the slide in, the fill and the slide out. 40 of the 100 a level takes is a fill of
    // 0.4.
    RunSeconds(3.0);
    EXPECT_FALSE(Blocked());
    EXPECT_FALSE(LeftSide()->isAnimating);
    EXPECT_NEAR(LeftSide()->expFill->fillAmount(), 0.4f, 1e-4);
    EXPECT_EQ(LeftSide()->txtLevelLeft->text(), "1");
    // Level 1 -> 2 (key 1) has avatar rewards: the chain waits for the popup, rewards marked at once.
    LeftSide()->AddExpToLeftSideHalfAnim(70);
    RunSeconds(1.0);  // the panel is in (0.5 s) and the bar is filling towards full over 0.75 s
    EXPECT_EQ(LeftSide()->txtLevelLeft->text(), "1");
    EXPECT_GT(LeftSide()->expFill->fillAmount(), 0.4f);
    EXPECT_LT(LeftSide()->expFill->fillAmount(), 1.0f);
    // Now 1.4 s in. The bar was full at 0.5 + 0.75 = 1.25 s, and the number changes then and not
    // at the award.
    RunSeconds(0.4);
    EXPECT_EQ(LeftSide()->txtLevelLeft->text(), "2");
    RunSeconds(0.6);
    auto* popup = LeftSide()->UiDisplayLevelReward.get();
    ASSERT_TRUE(popup->IsShow());
    // Marked and granted while the popup is still open, so quitting before it is closed loses
    // nothing.
    EXPECT_TRUE(UL::PlayerLevelDataManager::IsRewardReceived(1));
    EXPECT_TRUE(Store()->IsAvatarUnlocked(1));
    EXPECT_TRUE(Blocked());
    EXPECT_FALSE(popup->btnTapToClose->interactable());  // not before 2.48 s
    RunSeconds(2.0);
    ASSERT_TRUE(popup->btnTapToClose->interactable());
    popup->btnTapToClose->Press();
    // Closing the popup resumes the waiting chain: the remainder fills in, the panel leaves and
    // input comes back.
    RunSeconds(3.0);
    EXPECT_FALSE(popup->IsShow());
    EXPECT_FALSE(Blocked());
    EXPECT_FALSE(LeftSide()->isAnimating);
    EXPECT_EQ(LeftSide()->txtLevelLeft->text(), "2");
    // 40 + 70 = 110, so 10 is left over after the level.
    EXPECT_NEAR(LeftSide()->expFill->fillAmount(), 0.1f, 1e-4);
}

TEST_F(HubProgressTest, TheLevelGiftGrantsByItsFirstRewardThenOpensAndRevealsOnItsTimes) {
    LoadMaster();
    RunFrames(2);
    auto* popup = LeftSide()->UiDisplayLevelReward.get();
    auto gifts = [&] { return E().System<engine::AudioSystem>().CountStarts("story_gift"); };
    // Sounds are counted since the app started, so the checks compare with this starting count.
    const int before = gifts();
    // Two minigames in one gift: the first reward decides how the gift is treated, so the second
    // must stay locked.
    popup->Display({{UL::TypeLevelReward::MINIGAME, 0, LEVEL_NAME::LVL_TIC_TAC_TOE, "", ""},
                    {UL::TypeLevelReward::MINIGAME, 0, LEVEL_NAME::LVL_DALGONA, "", ""}});
    EXPECT_EQ(E().prefs().GetInt("Unlock_LVL_TIC_TAC_TOE", 0), 1);
    EXPECT_EQ(E().prefs().GetInt("Unlock_LVL_DALGONA", 0), 0) << "only the first minigame is granted";
    ASSERT_TRUE(popup->giftSkeletonGraphic->state()->GetCurrent(0));
    EXPECT_EQ(popup->giftSkeletonGraphic->state()->GetCurrent(0)->animationName(), popup->animOpen);
    engine::Transform* box = popup->giftSkeletonGraphic->transform();
    // The waits add up from Display as 0.2, 0.5, 0.65, 0.85, 2.45 and 2.6 s, placing a check on
    // both sides of the sound at 0.58 s, the reveal at 0.78 s and the prompt at 2.48 s.
    RunSeconds(0.2);
    EXPECT_NE(box->localScale().x, 1.0f) << "the box's picture squashes while it opens";
    RunSeconds(0.3);
    EXPECT_EQ(gifts(), before);
    RunSeconds(0.15);
    EXPECT_EQ(gifts(), before + 1) << "the gift's sound at 0.58 s";
    EXPECT_FALSE(popup->fxOpen->activeSelf());
    EXPECT_FALSE(popup->rewardMinigame->activeSelf());
    RunSeconds(0.2);
    EXPECT_TRUE(popup->fxOpen->activeSelf()) << "the burst and the reveal at 0.78 s";
    EXPECT_TRUE(popup->rewardMinigame->activeSelf());
    EXPECT_FALSE(popup->rewardAvatar->activeSelf());
    // A search from position 0 that must match at 0 is a starts-with test, so the heading is
    // pinned and the game's own name after it is left open.
    EXPECT_EQ(popup->txtGameName->text().rfind("<size=45><color=#DC6390>NEW GAME</color></size><br>", 0), 0u);
    EXPECT_FALSE(popup->objTapToClose->activeSelf());
    EXPECT_FLOAT_EQ(box->localScale().x, 1.0f) << "and is back when it has opened";
    RunSeconds(1.6);
    EXPECT_FALSE(popup->btnTapToClose->interactable());
    RunSeconds(0.15);
    EXPECT_TRUE(popup->objTapToClose->activeSelf()) << "tap to close at 2.48 s";
    EXPECT_TRUE(popup->btnTapToClose->interactable());

    // Reuses the popup without closing it, so the minigame view from the first gift has to give
    // way to the avatars.
    popup->Display({{UL::TypeLevelReward::AVATAR, 4, LEVEL_NAME::NONE, "", ""},
                    {UL::TypeLevelReward::AVATAR, 5, LEVEL_NAME::NONE, "", ""}});
    for (int id : {4, 5}) EXPECT_TRUE(Store()->IsAvatarUnlocked(id)) << "granted before the gift opens";
    RunSeconds(0.9);
    EXPECT_TRUE(popup->rewardAvatar->activeSelf());
    EXPECT_FALSE(popup->rewardMinigame->activeSelf());
    // Three slots for two rewards: the spare one must be hidden.
    ASSERT_EQ(popup->arrItems.size(), 3u);
    for (size_t i = 0; i < popup->arrItems.size(); ++i)
        EXPECT_EQ(popup->arrItems[i]->gameObject()->activeSelf(), i < 2) << i;
    // The icon follows the reward's id and not its slot: slot 1 shows avatar 5.
    EXPECT_EQ(popup->arrItems[1]->imgIcon->sprite()->name, popup->dataAvatar->GetIcon(5));
}

// A saved experience no award could leave (an edited or damaged file) is taken back into the bar when it
// is read, so the next gain ends (a value out of a float's step would loop for ever) and leaves a bar
// between empty and full. Each case plays in a child, whose alarm ends it should the gain hang.
TEST_F(HubProgressTest, AGainEndsWhateverExperienceWasSaved) {
    // Near 1e10 neighbouring floats are 1024 apart, so taking off 100 changes nothing. Infinity
    // never shrinks, NaN fails every comparison, and -5 lies below an empty bar.
    const float cases[] = {1.0e10f, std::numeric_limits<float>::infinity(),
                           std::numeric_limits<float>::quiet_NaN(), -5.0f};
    for (float saved : cases) {
        SCOPED_TRACE(saved);
        RestartApp();
        // Written as raw preferences, because no award produces such values.
        E().prefs().SetFloat("_PLAYER_LEVEL_CURRENT_EXP_", saved);
        E().prefs().SetFloat("_PLAYER_LEVEL_TOTAL_EXP_", saved);
        engine_.reset();  // no store connection crosses the fork
        // The child builds its own app from the saved file and answers with its exit code: 0 when
        // the bar is in range, 1 when it isn't.
        int status = testsupport::RunInChild([this] {
            RestartApp();
            LoadMaster();
            RunFrames(2);
            CurrencyManager::Instance()->AddExpToLeftSide(75.0f);
            RunSeconds(3.0);
            float exp = UL::PlayerLevelDataManager::GetCurrentExp();
            float total = UL::PlayerLevelDataManager::GetTotalExp();
            // The finite check covers NaN and infinity. A full bar counts as out of range, because
            // 100 should have become a level.
            bool inBar = std::isfinite(exp) && exp >= 0.0f && exp < 100.0f;
            return inBar && std::isfinite(total) ? 0 : 1;
        });
        // An ended child with code 0 passes. One killed by a signal, such as its alarm, is told
        // apart in the message from one that finished with a bad value.
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
            << (WIFSIGNALED(status) ? "the gain did not end" : "the bar holds a value out of range");
    }
    // The engine was dropped before the last fork, so the fixture gets a running one back before
    // it is torn down.
    RestartApp();
}

TEST_F(HubProgressTest, GainAtTheMaximumLevelChangesNothing) {
    // Stored before the scene loads, so the controller starts at the top. Level 9 is the tenth, as
    // the label below shows.
    UL::PlayerLevelDataManager::SetLevel(9);
    UL::PlayerLevelDataManager::SetCurrentExp(20);
    LoadMaster();
    ASSERT_TRUE(Level()->IsMaxLevel());
    // Enough for a whole level on its own, so a missing maximum check would show in the level or
    // the bar.
    CurrencyManager::Instance()->AddExpToLeftSide(100.0f);
    RunFrames(2);
    EXPECT_EQ(Level()->Level(), 9);
    EXPECT_FLOAT_EQ(UL::PlayerLevelDataManager::GetCurrentExp(), 20.0f);
    EXPECT_FALSE(Blocked());
    Ui()->UiTop->UiTopExp->Refresh();
    // At the top the bar is drawn full whatever is stored, here 20.
    EXPECT_FLOAT_EQ(Ui()->UiTop->UiTopExp->imgExpFill->fillAmount(), 1.0f);
    EXPECT_TRUE(Ui()->UiTop->UiTopExp->objMax->activeSelf());
    EXPECT_EQ(Ui()->UiTop->UiTopExp->txtLvl->text(), "LEVEL 10");
}

TEST_F(HubProgressTest, StarsAndLevelReachTheBalanceTheTopBarAndSurviveARestart) {
    LoadMaster();
    RunFrames(2);
    auto* currency = CurrencyManager::Instance();
    ASSERT_NE(currency, nullptr);
    currency->AddStarToRighSideFullAnim(5);
    // Comes while the first award is still animating. Both reach the balance, 5 + 3 = 8, but just
    // the one with a position counts towards the lifetime earnings, which read 3.
    currency->AddStarToRighSideFullAnim(3, "iap_shop_stamp");
    EXPECT_EQ(Store()->GetStar(), 8);
    EXPECT_EQ(Store()->GetTotalStampEarn(), 3);
    auto* top = Ui()->UiTop.get();
    EXPECT_EQ(top->txtAddedAmount->text(), "+5");  // the busy panel keeps the first amount
    // Once the panel is done the texts show the balance of 8, so the second award isn't lost on
    // screen although its "+3" was never shown.
    RunSeconds(4.0);
    EXPECT_EQ(top->txtStarsTop->text(), "8");
    EXPECT_EQ(top->txtStarsRightSide->text(), "8");
    EXPECT_FALSE(top->isAnimating);
    EXPECT_FLOAT_EQ(top->rightSideHolder->anchoredPosition().x, top->pendingPosX);
    // An award of nothing still slides the panel in with "+0", flies no star, and the panel leaves 2 s after
    // it began to come in.
    auto anyStarShown = [top] {
        // Slots in the array may be empty, so the pointer is tested first.
        for (const auto& star : top->arrMovingStars)
            if (star && star->gameObject()->activeSelf()) return true;
        return false;
    };
    currency->AddStarToRighSideFullAnim(0);
    EXPECT_EQ(top->txtAddedAmount->text(), "+0");
    EXPECT_FALSE(anyStarShown());
    // Just before the 2 s stay ends, so the panel must still be fully in. The next 0.7 s covers
    // its way out.
    RunSeconds(1.9);
    EXPECT_FALSE(anyStarShown());
    EXPECT_TRUE(top->isAnimating);
    EXPECT_FLOAT_EQ(top->rightSideHolder->anchoredPosition().x, top->activePosX);
    RunSeconds(0.7);
    EXPECT_FALSE(top->isAnimating);
    EXPECT_FLOAT_EQ(top->rightSideHolder->anchoredPosition().x, top->pendingPosX);
    EXPECT_EQ(Store()->GetStar(), 8);
    // From an empty bar this is one level with 50 left over, so there is a level to find again
    // after the restart.
    currency->AddExpToLeftSide(150.0f);
    RunSeconds(3.0);
    int level = Level()->Level();
    ASSERT_GE(level, 1);

    // Everything checked after this comes from storage: the new app has seen no award.
    RestartApp();
    LoadMaster();
    RunFrames(2);
    EXPECT_EQ(Store()->GetStar(), 8);
    EXPECT_EQ(Ui()->UiTop->txtStarsTop->text(), "8");
    EXPECT_EQ(UL::PlayerLevelController::Instance()->Level(), level);
    EXPECT_EQ(Ui()->UiTop->UiTopExp->txtLvl->text(), "LEVEL " + std::to_string(level + 1));
}

TEST_F(HubProgressTest, EachStarAwardReportsItsPositionAndTheLifetimeTotal) {
    LoadMaster();
    RunSeconds(2.0);  // the analytics hub is up
    auto* currency = CurrencyManager::Instance();
    ASSERT_NE(currency, nullptr);
    struct Case {
        const char* what;
        // Returns what was really awarded. The minigame win measures it from the balance, so the
        // test doesn't depend on that game's prize.
        std::function<int()> award;  // gives the stars awarded
        std::string position;
    };
    const Case cases[] = {
        {"star pack",
         [&] {
             currency->AddStarToRighSideFullAnim(100, "iap_shop_stamp");
             return 100;
         },
         "iap_shop_stamp"},
        {"minigame win",
         [&] {
             GM()->CurrentMinigamePlaying = LEVEL_NAME::LVL_KNIFE_HIT;
             int before = Store()->GetStar();
             currency->AddStarToRighSideFullAnim(LEVEL_NAME::LVL_KNIFE_HIT);
             return Store()->GetStar() - before;
         },
         "LVL_KNIFE_HIT"},
        {"award with no minigame running",
         [&] {
             GM()->CurrentMinigamePlaying = LEVEL_NAME::NONE;
             // The reporting step is called directly. With false the position is the name of the
             // minigame being played, "NONE" when there is none; with true it is "IAP" whatever is
             // being played.
             currency->LogEventEarnStamp(4, false);
             return 4;
         },
         "NONE"},
        {"purchase",
         [&] {
             currency->LogEventEarnStamp(7, true);
             return 7;
         },
         "IAP"},
    };
    int total = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        int amount = c.award();
        // The backend must report the running sum, so an earlier case whose award went uncounted
        // would make the later ones fail too.
        total += amount;
        auto earned = testsupport::BackendEvents(dataFolder(), "earn");
        ASSERT_FALSE(earned.empty());
        EXPECT_EQ(
            earned.back()["params"],
            (nlohmann::json{
                {"currency", "stamp"}, {"volume", amount}, {"position", c.position}, {"total", total}}));
        // Lets the star panel leave, so the next award starts from an idle one.
        RunSeconds(3.0);
    }
    EXPECT_EQ(Store()->GetTotalStampEarn(), total);
}

// Experience by the minigame's size, or the manager's own amount; the wait-then-call helpers; the top
// bar's small helpers that no screen uses yet.
TEST_F(HubProgressTest, ExperienceAwardsDelayedCallsAndTheTopBarsSmallHelpers) {
    LoadMaster();
    RunFrames(2);
    auto* currency = CurrencyManager::Instance();
    auto* top = Ui()->UiTop.get();
    const std::pair<std::function<void()>, float> awards[] = {
        {[&] { currency->AddExpToLeftSide(LEVEL_NAME::LVL_KNIFE_HIT); }, 50.0f},  // a small minigame
        {[&] { currency->AddExpToLeftSide(LEVEL_NAME::LVL_LUDO); }, 100.0f},      // a large one
        {[&] { currency->AddExpToLeftSide(); }, currency->amountXp},
    };
    for (const auto& [award, amount] : awards) {
        // The lifetime total is compared because the bar drops back by 100 at a level-up: 50 and
        // then 100 leaves the bar at 50 but raises the total by 150.
        float before = UL::PlayerLevelDataManager::GetTotalExp();
        award();
        RunSeconds(3.0);
        EXPECT_FLOAT_EQ(UL::PlayerLevelDataManager::GetTotalExp() - before, amount);
    }

    int calls = 0;
    currency->CoroutineDelayedCall(0.5f, [&] { ++calls; });
    top->CoroutineDelayedCall(0.5f, [&] { ++calls; });
    // Runs out during the wait below, so an attempt to call the empty function would show up
    // there.
    currency->CoroutineDelayedCall(0.1f, nullptr);  // nothing to call
    // Both counted calls are due at 0.5 s. The checks fall at 0.4 s, when neither has run, and at
    // 0.6 s, when both have run once.
    RunSeconds(0.4);
    EXPECT_EQ(calls, 0);
    RunSeconds(0.2);
    EXPECT_EQ(calls, 2);

    engine::SceneObject* target = top->btnAvatar->gameObject();
    top->PlayAnimationScale(target);
    // The pop takes 0.2 s: largest at about 1.2 halfway through, then back at exactly 1, so
    // repeated pops don't let the button grow.
    RunSeconds(0.1);
    EXPECT_NEAR(target->transform()->localScale().x, 1.2f, 0.02f);
    RunSeconds(0.1);
    EXPECT_FLOAT_EQ(target->transform()->localScale().x, 1.0f);
    top->ToggleBtnAvaInteractable(false);
    EXPECT_FALSE(top->btnAvatar->interactable());
    top->ToggleBtnAvaInteractable(true);
    EXPECT_TRUE(top->btnAvatar->interactable());
    EXPECT_EQ(top->AvatarRect(), top->holderBtnAva.get());
}

TEST_F(HubProgressTest, HalfFlyInStaysOutUntilClosed) {
    LoadMaster();
    RunFrames(2);
    auto* top = Ui()->UiTop.get();
    CurrencyManager::Instance()->AddStarToRightSide(LEVEL_NAME::LVL_TIC_TAC_TOE);
    // The full animation is over within this time, so a panel still out is one that waits to be
    // closed.
    RunSeconds(4.0);
    EXPECT_TRUE(top->isAnimating);
    EXPECT_FLOAT_EQ(top->rightSideHolder->anchoredPosition().x, top->activePosX);
    // The caller that used the half animation has to end it. Until then the panel counts as
    // animating.
    CurrencyManager::Instance()->CloseRightSide();
    RunSeconds(1.0);
    EXPECT_FALSE(top->isAnimating);
    EXPECT_FLOAT_EQ(top->rightSideHolder->anchoredPosition().x, top->pendingPosX);
}

TEST_F(HubProgressTest, UnlockPopupRunsOnlyThisOpeningsCallback) {
    LoadMaster();
    RunFrames(2);
    int first = 0, second = 0;
    Ui()->OpenPopupUnlockMode(TypeModeUnlock::Challenge_Candy, [&] { ++first; });
    auto* popup = Ui()->PopupUnlockMode.get();
    // Closed before any video, so the first callback never got its turn and must not be kept for
    // the next opening.
    popup->OnClosePopup();
    Ui()->OpenPopupUnlockMode(TypeModeUnlock::Challenge_Candy, [&] { ++second; });
    // Calls the reward handler directly, without playing an ad, so the counting is tested by
    // itself.
    popup->OnVideoRewarded();
    EXPECT_EQ(popup->txtVideoBtn->text(), "1/3");
    EXPECT_EQ(popup->txtVideo->text(), "OR WATCH 3 VIDEOS");
    EXPECT_EQ(popup->txtProgress->text(), "PROGRESS LVL: 1/5");
    // These are the second and third videos. The third completes the unlock and runs the callback
    // given at the latest opening, once.
    popup->OnVideoRewarded();
    popup->OnVideoRewarded();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(Store()->GetNumberVideoUnlockMode(TypeModeUnlock::Challenge_Candy), 3);
}

TEST_F(HubProgressTest, TheUnlockPopupsVideoButtonCountsEachPaidVideoAndKeepsTheCountWhenClosed) {
    StartApp();
    int done = 0;
    Ui()->OpenPopupUnlockMode(TypeModeUnlock::Challenge_Candy, [&] { ++done; });
    auto* popup = Ui()->PopupUnlockMode.get();
    RunSeconds(0.5);
    engine::UiDriver driver(E());
    ASSERT_TRUE(ClickObject(driver, popup->btnUnlockVideo->gameObject()));
    // Time for the simulated ad to play to its end and pay out.
    RunSeconds(3.5);
    int impressions = 0;
    // The empty default lets events without a placement pass through as no match. The prefix
    // limits the count to this popup's ads, so other impressions don't disturb it.
    for (const auto& e : Events("ad_impression"))
        impressions += e["params"].value("placement", "").rfind("video_unlock_mode_", 0) == 0 ? 1 : 0;
    EXPECT_EQ(impressions, 1);
    EXPECT_EQ(Store()->GetNumberVideoUnlockMode(TypeModeUnlock::Challenge_Candy), 1);
    EXPECT_EQ(popup->txtVideoBtn->text(), "1/3");
    EXPECT_TRUE(popup->IsShow()) << "two videos still to go";
    ASSERT_TRUE(ClickObject(driver, popup->btnClosePopUp->gameObject()));
    EXPECT_FALSE(popup->IsShow());
    Ui()->OpenPopupUnlockMode(TypeModeUnlock::Challenge_Candy, [&] { ++done; });
    EXPECT_EQ(popup->txtVideoBtn->text(), "1/3") << "the count is read back at the next opening";
    // One video of three was watched, so neither opening's callback may have run.
    EXPECT_EQ(done, 0);
}

TEST_F(HubProgressTest, AFreeRewardMilestoneGrantsItsSkinOnceItsSpinsAreReached) {
    LoadMaster();
    struct Case {
        int hat;
        bool owned;
        int spins;
        bool receivedAfter;
    };
    // The milestone needs 3 spins. Hat 3 counts as received with none because it is owned already,
    // hat 4 has 2 and stays ahead, and hat 5 has exactly 3 and is granted during Init.
    for (Case c : {Case{3, true, 0, true}, Case{4, false, 2, false}, Case{5, false, 3, true}}) {
        const RewardEndGame milestone{TypeEquipment::Hat, c.hat, 3, 250};
        Store()->SetNumberWatchVideoSpin(c.spins);
        if (c.owned) Store()->SetUnlockSkin(milestone.Type, milestone.Id);
        // The marker is assembled by hand instead of coming from a scene, so the parts Init writes
        // to must be attached first.
        engine::SceneObject* marker = Ui()->gameObject()->CreateChild("Marker");
        auto* item = marker->AddComponent<ItemFreeReward>();
        item->imgBg = marker->CreateChild("Bg")->AddComponent<engine::Image>();
        item->icon = marker->CreateChild("Icon")->AddComponent<engine::Image>();
        item->txtNumberSpin = marker->CreateChild("Txt")->AddComponent<engine::Text>();
        // The order matters: the first background is for a received reward and the second for one
        // still ahead.
        item->listSprBg = {"bg_received", "bg_ahead"};
        item->Init(milestone);
        EXPECT_EQ(Store()->GetUnlockSkin(milestone.Type, milestone.Id), c.receivedAfter) << c.hat;
        EXPECT_EQ(item->imgBg->sprite()->name, c.receivedAfter ? "bg_received" : "bg_ahead") << c.hat;
        EXPECT_EQ(item->icon->gameObject()->activeSelf(), !c.receivedAfter) << c.hat;
        // The icon is chosen even when it is hidden, so it is checked in all three cases.
        EXPECT_EQ(item->icon->sprite(), Store()->dataTextureSkin->GetIcon(milestone.Type, milestone.Id));
        EXPECT_EQ(item->txtNumberSpin->text(), "3");
        // The place along the bar follows the spins needed and not those made: 755 * 3 / 10 =
        // 226.5 in each case.
        EXPECT_FLOAT_EQ(engine::RectTransform::Require(marker)->anchoredPosition().x, 755.0f * 3 / 10);
        EXPECT_FLOAT_EQ(engine::RectTransform::Require(marker)->anchoredPosition().y, 10.0f);
    }
}

TEST_F(HubProgressTest, OfflinePauseStopsTimeAndGivesBackTheScaleItFound) {
    LoadMaster();
    auto* popup = E().FindObjectOfType<UI::PopupNoInternet>();
    ASSERT_NE(popup, nullptr);
    auto& http = E().System<engine::PlatformServices>().http();
    // A value other than 1 shows whether the popup gives back what it found or simply resets time
    // to normal speed.
    E().time().timeScale = 0.5f;  // slowed by something else
    http.SetOffline(true);
    RunFrames(2);
    EXPECT_TRUE(popup->isStopGame);
    EXPECT_TRUE(popup->panel->activeSelf());
    EXPECT_FLOAT_EQ(E().time().timeScale, 0.0f);
    // The panel's button opens the device's Wi-Fi settings through the Android runtime.
    auto& android =
        dynamic_cast<engine::sdk::SimulatedAndroidBridge&>(E().System<engine::PlatformServices>().android());
    // Earlier calls may be on record, so the press is judged by what it adds: one read of the
    // settings constant, then one activity start that passes the constant's value on.
    const size_t before = android.Calls().size();
    popup->btnOpenSetting->Press();
    ASSERT_EQ(android.Calls().size(), before + 2);
    const auto& field = android.Calls()[before];
    EXPECT_TRUE(field.isField);
    EXPECT_EQ(field.className + "." + field.member, "android.provider.Settings.ACTION_WIFI_SETTINGS");
    const auto& start = android.Calls()[before + 1];
    EXPECT_EQ(start.className + "." + start.member, "android.content.Intent.startActivity");
    ASSERT_EQ(start.args.size(), 1u);
    EXPECT_EQ(std::get<std::string>(start.args[0]), "android.settings.WIFI_SETTINGS");
    http.SetOffline(false);
    // The popup has to notice the connection while the time scale is still 0, so its check can't
    // depend on scaled time.
    RunSeconds(1.2);
    EXPECT_FALSE(popup->isStopGame);
    EXPECT_FALSE(popup->panel->activeSelf());
    EXPECT_FLOAT_EQ(E().time().timeScale, 0.5f);
}

TEST_F(HubProgressTest, NoAdsPlayerIsNeverPausedOffline) {
    LoadMaster();
    // Set before the connection drops, so the popup never has a reason to stop the game.
    Store()->SetNoAds();
    E().System<engine::PlatformServices>().http().SetOffline(true);
    RunSeconds(12.0);
    EXPECT_FLOAT_EQ(E().time().timeScale, 1.0f);
    EXPECT_FALSE(E().FindObjectOfType<UI::PopupNoInternet>()->isStopGame);
}

TEST_F(HubProgressTest, AvatarWithoutAStoredChoiceShowsTheDefault) {
    LoadMaster();
    // -1 stands for nothing chosen and 999 for an id outside the catalogue. Both must end at the
    // default instead of a missing picture.
    for (int stored : {-1, 999}) {
        Store()->SetEquippedAvatar(stored);
        Store()->SetEquippedFrames(stored);
        auto* avatar = Ui()->UiTop->uiAvatar.get();
        avatar->Init();
        ASSERT_TRUE(avatar->imgAvatar->sprite());
        EXPECT_EQ(avatar->imgAvatar->sprite()->name, "avatar_0");
    }
}

TEST_F(HubProgressTest, LevelRoadPlacesThePlayerBetweenNodes) {
    LoadMaster();
    // A local table with gaps between its rewards. The screen gets just a pointer to it, so it has
    // to stay alive while the content is refreshed.
    UL::D_PlayerLevel table;
    table.dictRewardLevelBased[3] = {{UL::TypeLevelReward::CARD, 0, LEVEL_NAME::NONE, "", ""}};
    table.dictRewardLevelBased[5] = {{UL::TypeLevelReward::FEATURES, 0, LEVEL_NAME::NONE, "Bags", "icon"}};
    table.dictRewardLevelBased[8] = {{UL::TypeLevelReward::CARD, 0, LEVEL_NAME::NONE, "", ""}};
    int ups = 0;
    Level()->AddExp(400, ups);  // stored level 4
    auto* screen = Ui()->UiChooseAvatar.get();
    screen->contentLevel->dataPlayerLevel = &table;
    screen->contentLevel->Refresh();
    auto& nodes = screen->contentLevel->arrItems;
    EXPECT_TRUE(nodes[0]->currentLevelBubble->gameObject()->activeSelf());
    EXPECT_EQ(nodes[0]->currentLevel->text(), "5");
    // Nodes stand at levels 3, 5 and 8 and the player at stored level 4, so the first segment is
    // (4 - 3) / (5 - 3) = 0.5 full. The bubble shows the level counted from one, 5.
    EXPECT_FLOAT_EQ(nodes[0]->xpFill->fillAmount(), 0.5f);
    EXPECT_TRUE(nodes[0]->imgNodeYellow->activeSelf());
    EXPECT_FALSE(nodes[1]->imgNodeYellow->activeSelf());  // node 5 still ahead
    EXPECT_FALSE(nodes[1]->unlockedObject->activeSelf());
    EXPECT_FALSE(nodes[2]->xpBar->activeSelf());  // last node, no segment
    // The table fills three nodes, so the spare fourth is hidden.
    EXPECT_FALSE(nodes[3]->gameObject()->activeSelf());
}

}  // namespace
