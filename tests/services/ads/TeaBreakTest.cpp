/*
 * Checks the two tea breaks that interrupt play. One freezes the game, counts down in real time
 * and then shows an interstitial; the other opens a panel that pays stars at once, or three times
 * as many after a rewarded video. The countdown starts only if an interstitial is ready and the
 * capping allows it. Each test builds the ads and the panel first and starts the ads afterwards,
 * then waits or moves the clock until an ad may show.
 */
#include <gtest/gtest.h>

#include "core/data/PlayerDataManager.h"
#include "engine/core/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/ads/PelicanAdManager.h"
#include "services/ads/UiTeaBreak.h"
#include "services/ads/UiTeaBreakNew.h"
#include "tests/services/ads/AdsFixture.h"

using namespace Pelican;

namespace {

class TeaBreakTest : public adstest::AdsTest {};

TEST_F(TeaBreakTest, ABreakFreezesTheGameForTwoAndAHalfRealSecondsThenShowsTheAd) {
    Native().knobs().available = false;
    BuildAds();
    engine::SceneObject* holder = E().CreateObject("UiTeaBreak");
    auto* teaBreak = holder->AddComponent<UiTeaBreak>();
    teaBreak->teaBreakPanel = holder->CreateChild("TeaBreakPanel");
    teaBreak->teaBreakPanel->SetActive(false);
    StartAds(false);
    E().prefs().SetInt("CheckNoShowAds60s", 1);
    // 100 s is past both the 30 s interstitial limit and the 60 s tea break limit, which start-up
    // set running.
    E().clock().Advance(100);

    PelicanAdManager::ShowInterstitialInGame("inter_ingame");
    EXPECT_TRUE(teaBreak->IsRunning());
    EXPECT_TRUE(teaBreak->teaBreakPanel->activeSelf());
    // With the time scale at 0 scaled time stands still, so the countdown has to use real time or
    // it would never end.
    EXPECT_EQ(E().time().timeScale, 0.0f);
    // A second request during the break is capped: the clock restarted when the break began.
    EXPECT_TRUE(PelicanAdManager::IsCappingTeaBreak());
    RunSeconds(2.4);
    // At 2.4 s the break is still running, so no ad may be on screen yet.
    EXPECT_FALSE(Mediation().ShowingAd());
    RunSeconds(0.3);
    // At 2.7 s the countdown is over but the game is still frozen. It is released by 3.3 s, when
    // the ad is up and the panel is gone.
    EXPECT_EQ(E().time().timeScale, 0.0f);
    RunSeconds(0.6);
    ASSERT_TRUE(Mediation().ShowingAd());
    EXPECT_EQ(Mediation().ShowingAd()->placement, "inter_ingame");
    EXPECT_EQ(E().time().timeScale, 1.0f);
    EXPECT_FALSE(teaBreak->teaBreakPanel->activeSelf());
    EXPECT_FALSE(teaBreak->IsRunning());
}

TEST_F(TeaBreakTest, NoBreakWithoutAReadyInterstitial) {
    Native().knobs().available = false;
    // Set before the ads start, so that the very first load already fails and no interstitial is
    // ever ready.
    Mediation().knobs(engine::sdk::MediationSdk::Format::Interstitial).forceNoFill = true;
    BuildAds();
    auto* teaBreak = E().CreateObject("UiTeaBreak")->AddComponent<UiTeaBreak>();
    StartAds(false);
    // Clears the clock that start-up restarted. Capping then cannot be what stops the break, and
    // the open gate below shows that a refused break does not restart the clock.
    PelicanAdManager::cappedTimeTeaBreak() = engine::DateTime();
    teaBreak->ShowTeaBreak("inter_ingame");
    EXPECT_FALSE(teaBreak->IsRunning());
    EXPECT_FALSE(PelicanAdManager::IsCappingTeaBreak());
    EXPECT_EQ(E().time().timeScale, 1.0f);
}

TEST_F(TeaBreakTest, TheNumberCountsTheWholeSecondsLeftOverADrainingRing) {
    Native().knobs().available = false;
    BuildAds();
    engine::SceneObject* holder = E().CreateObject("UiTeaBreak");
    auto* teaBreak = holder->AddComponent<UiTeaBreak>();
    teaBreak->teaBreakPanel = holder->CreateChild("TeaBreakPanel");
    teaBreak->imgProgress = holder->CreateChild("Ring")->AddComponent<engine::Image>();
    teaBreak->txtTeaBreakCountDown = holder->CreateChild("Number")->AddComponent<engine::Text>();
    StartAds(false);
    E().prefs().SetInt("CheckNoShowAds60s", 1);
    E().clock().Advance(100);
    PelicanAdManager::ShowInterstitialInGame("inter_ingame");
    ASSERT_TRUE(teaBreak->IsRunning());
    EXPECT_EQ(teaBreak->txtTeaBreakCountDown->text(), "3");
    EXPECT_FLOAT_EQ(teaBreak->imgProgress->fillAmount(), 1.0f);
    // The ring is 1 - elapsed / 2.5 and the number is the remaining time rounded up. After 0.4 s,
    // 2.1 s remain, giving "3" and 0.84; after 0.6 s, 1.9 s remain, giving "2" and 0.76. The steps
    // stay clear of whole seconds so that the length of a frame cannot change the number.
    struct Step {
        double run;  // seconds, on top of the steps before
        const char* number;
        float ring;
    } steps[] = {{0.4, "3", 0.84f}, {0.2, "2", 0.76f}, {1.0, "1", 0.36f}, {0.6, "1", 0.12f}};
    for (const Step& step : steps) {
        RunSeconds(step.run);
        EXPECT_EQ(teaBreak->txtTeaBreakCountDown->text(), step.number);
        // A tolerance of 0.02 of the ring is 0.05 s of the 2.5 s countdown.
        EXPECT_NEAR(teaBreak->imgProgress->fillAmount(), step.ring, 0.02f);
    }
}

TEST_F(TeaBreakTest, TheStarBreakPaysItsStarsOrThreeTimesThemForAVideo) {
    Native().knobs().available = false;
    BuildAds();
    // The stars are paid into this component, so it must exist before the first claim.
    E().CreateObject("PlayerDataManager")->AddComponent<PlayerDataManager>();
    engine::SceneObject* holder = E().CreateObject("UiTeaBreakNew");
    auto* teaBreak = holder->AddComponent<UiTeaBreakNew>();
    teaBreak->teaBreakPanel = holder->CreateChild("Panel");
    teaBreak->teaBreakPanel->SetActive(false);
    StartAds(false);
    RunSeconds(1.5);  // the rewarded video loads
    PlayerDataManager* store = PlayerDataManager::Instance();
    ASSERT_NE(store, nullptr);
    // Later totals are relative to this balance, so the test does not depend on how many stars a
    // new player has.
    const int start = store->GetStar();

    teaBreak->ShowTeaBreak("video_tea", 5);
    EXPECT_TRUE(teaBreak->teaBreakPanel->activeSelf());
    teaBreak->OnClickBtnClaim();
    // The plain claim pays within the call and needs no ad.
    EXPECT_EQ(store->GetStar(), start + 5);
    EXPECT_FALSE(teaBreak->teaBreakPanel->activeSelf());

    teaBreak->ShowTeaBreak("video_tea", 5);
    teaBreak->OnClickBtnClaimX3();
    RunSeconds(3.0);  // the video plays to its reward
    CloseMediationAd(true);
    RunSeconds(1.0);
    // The second break adds 3 x 5 = 15 to the 5 already paid.
    EXPECT_EQ(store->GetStar(), start + 5 + 15);
    EXPECT_FALSE(teaBreak->teaBreakPanel->activeSelf());

    // Without a video the panel stays open and nothing is paid.
    Mediation().knobs(engine::sdk::MediationSdk::Format::Rewarded).forceNoFill = true;
    // Being offline rules out a video even if one had been loaded before the fill was switched
    // off.
    SetOnline(false);
    teaBreak->ShowTeaBreak("video_tea", 5);
    teaBreak->OnClickBtnClaimX3();
    RunSeconds(3.0);
    // Still the 20 from the first two breaks. The open panel leaves the player the plain claim.
    EXPECT_EQ(store->GetStar(), start + 20);
    EXPECT_TRUE(teaBreak->teaBreakPanel->activeSelf());
}

}  // namespace
