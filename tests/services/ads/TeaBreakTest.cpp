#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/PreferenceStore.h"
#include "services/ads/PelicanAdManager.h"
#include "services/ads/UiTeaBreak.h"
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
    E().clock().Advance(100);

    PelicanAdManager::ShowInterstitialInGame("inter_ingame");
    EXPECT_TRUE(teaBreak->IsRunning());
    EXPECT_TRUE(teaBreak->teaBreakPanel->activeSelf());
    EXPECT_EQ(E().time().timeScale, 0.0f);
    // A second request during the break is capped: the clock restarted when the break began.
    EXPECT_TRUE(PelicanAdManager::IsCappingTeaBreak());
    RunSeconds(2.4);
    EXPECT_FALSE(Mediation().ShowingAd());
    RunSeconds(0.3);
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
    Mediation().knobs(engine::sdk::MediationSdk::Format::Interstitial).forceNoFill = true;
    BuildAds();
    auto* teaBreak = E().CreateObject("UiTeaBreak")->AddComponent<UiTeaBreak>();
    StartAds(false);
    PelicanAdManager::cappedTimeTeaBreak() = engine::DateTime();
    teaBreak->ShowTeaBreak("inter_ingame");
    EXPECT_FALSE(teaBreak->IsRunning());
    EXPECT_FALSE(PelicanAdManager::IsCappingTeaBreak());
    EXPECT_EQ(E().time().timeScale, 1.0f);
}

}  // namespace
