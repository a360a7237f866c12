#include <gtest/gtest.h>

#include "core/data/PlayerDataManager.h"
#include "core/game/GameManager.h"
#include "core/ui/UIChooseLevel.h"
#include "core/ui/UiController.h"
#include "core/utilities/Helper.h"
#include "engine/sdk/PlatformServices.h"
#include "engine/sdk/ads/SimulatedAdNetworkSdk.h"
#include "engine/sdk/platform/SimulatedAnalyticsBackend.h"
#include "engine/ui/Image.h"
#include "scenes/LoadingStartManager.h"
#include "scenes/SceneTable.h"
#include "services/ads/PopUpPackSpam.h"
#include "tests/support/game/MasterSceneFixture.h"

using namespace Pelican;

namespace {

class StartupTest : public testsupport::MasterSceneTest {
protected:
    // Seconds of virtual time until the master scene's game manager exists (or the limit).
    double SecondsUntilMaster(double limit) {
        double t = 0;
        while (!GM() && t < limit) {
            RunFrames(1);
            t += kFrame;
        }
        return t;
    }
    engine::sdk::SimulatedAdNetworkSdk* Network() {
        return dynamic_cast<engine::sdk::SimulatedAdNetworkSdk*>(
            &E().System<engine::PlatformServices>().adNetwork());
    }
};

TEST_F(StartupTest, ReadyServicesLetTheMasterSceneLoadAfterTheFirstPolls) {
    E().scenes().LoadSceneAsync(kLoadingScene);
    double t = SecondsUntilMaster(10.0);
    ASSERT_NE(GM(), nullptr);
    EXPECT_LT(t, 3.5);  // consent (about 1.3 s), two frames, then the 0.2 s polls find the services ready
    auto* loading = LoadingStartManager::Instance();
    EXPECT_FALSE(loading->isOpenDoneLoading);  // the fade still waits for the bar's 5 s
    // No app-open ad on a return from the background until the loading view is gone.
    EXPECT_FALSE(Utilities::Helper::IsPermissionShowAOA);
    engine::Image* bar = loading->imgLoading.get();
    ASSERT_NE(bar, nullptr);
    RunSeconds(1.0);
    float early = bar->fillAmount();
    EXPECT_GT(early, 0.6f);  // out-quint: most of the way early on
    EXPECT_LT(early, 0.9f);
    RunSeconds(5.0);
    EXPECT_TRUE(loading->isOpenDoneLoading);
    EXPECT_TRUE(Utilities::Helper::IsPermissionShowAOA);
    EXPECT_EQ(E().prefs().GetInt("showAOA", 0), 1);  // first start: no app-open ad, the flag is set
}

TEST_F(StartupTest, FromTheSecondStartAnAppOpenAdIsTried) {
    StartApp();
    ASSERT_EQ(E().prefs().GetInt("showAOA", 0), 1);
    EXPECT_FALSE(log_.Contains("native full screen opened AOA_start"));  // not on the first start
    log_.Clear();
    RestartApp();
    E().scenes().LoadSceneAsync(kLoadingScene);
    RunSeconds(8.0);
    EXPECT_TRUE(log_.Contains("native full screen opened AOA_start"));
}

TEST_F(StartupTest, ARemoteFetchThatNeverCompletesWaitsForTheLoadingTime) {
    E().System<engine::PlatformServices>().simulatedAnalytics()->SetFetchBehaviour(
        engine::sdk::SimulatedAnalyticsBackend::FetchBehaviour::NeverComplete);
    E().scenes().LoadSceneAsync(kLoadingScene);
    double t = SecondsUntilMaster(12.0);
    ASSERT_NE(GM(), nullptr);
    EXPECT_GT(t, 5.5);  // 25 polls of 0.2 s after consent
    RunSeconds(3.0);
    EXPECT_TRUE(LoadingStartManager::Instance()->isOpenDoneLoading);
    EXPECT_EQ(E().prefs().GetInt("showAOA", 0), 0);  // nothing fetched: the flag is left as it was
}

TEST_F(StartupTest, AConsentErrorDoesNotStopTheStart) {
    Network()->knobs().consentUpdateError = std::string("network down");
    E().scenes().LoadSceneAsync(kLoadingScene);
    SecondsUntilMaster(10.0);
    EXPECT_NE(GM(), nullptr);
    EXPECT_TRUE(log_.Contains("UMP Error 1 network down"));
}

TEST_F(StartupTest, LoadingSceneHandsOverToTheMasterSceneAndTheHub) {
    E().scenes().LoadSceneAsync(kLoadingScene);
    RunSeconds(1.0);
    auto* loading = LoadingStartManager::Instance();
    ASSERT_NE(loading, nullptr);
    EXPECT_EQ(GM(), nullptr);  // services not ready: the start waits for the loading time
    // Consent takes about 1.3 s, the bar 5 s to 0.9, then the fade routine waits 1 s and fades 0.2 s.
    RunSeconds(6.0);
    ASSERT_NE(GM(),
              nullptr);  // services never ready: the master scene loads once the loading time is used up
    EXPECT_TRUE(loading->finishLoading());
    EXPECT_FALSE(loading->isOpenDoneLoading);
    RunSeconds(1.5);
    EXPECT_TRUE(loading->isOpenDoneLoading);
    EXPECT_EQ(E().scenes().sceneCount(), 1);
    EXPECT_EQ(E().scenes().GetSceneAt(0)->name(), kMasterScene);
    ASSERT_NE(Ui(), nullptr);
    EXPECT_TRUE(Ui()->uiChooseLevel->IsShow());
    EXPECT_EQ(Store()->GetNumberLogin(), 1);
    EXPECT_EQ(E().Find("LoadingView"), nullptr);  // the loading view is gone, its manager lives on
    EXPECT_NE(E().Find("LoadingManager"), nullptr);
}

TEST_F(StartupTest, AConsentThatNeverAnswersStopsTheStartOnlyUntilItDoes) {
    auto* network = dynamic_cast<engine::sdk::SimulatedAdNetworkSdk*>(
        &E().System<engine::PlatformServices>().adNetwork());
    ASSERT_NE(network, nullptr);
    network->knobs().consentNeverAnswers = true;
    E().scenes().LoadSceneAsync(kLoadingScene);
    RunSeconds(8.0);
    EXPECT_EQ(GM(), nullptr);
}

TEST_F(StartupTest, TheSaleOfferShowsThePermanentPassFromItsThirdCallUnlessAPassIsOwned) {
    StartApp();
    auto* loading = LoadingStartManager::Instance();
    ::PopUpPackSpam* offer = Ui()->PopUpPackSpam.get();
    ASSERT_NE(offer, nullptr);
    for (int call = 1; call <= 3; ++call) {
        loading->ShowPopupSale();
        RunSeconds(0.5);
        EXPECT_EQ(offer->IsShow(), call == 3) << call;
    }
    EXPECT_FALSE(offer->ObjPackAll[0]->activeSelf());
    EXPECT_FALSE(offer->ObjPackAll[1]->activeSelf());
    EXPECT_TRUE(offer->ObjPackAll[2]->activeSelf());
    offer->Show(false, false);
    Store()->SetNoAds();
    loading->ShowPopupSale();
    RunSeconds(0.5);
    EXPECT_FALSE(offer->IsShow());
    EXPECT_EQ(E().prefs().GetInt("ShowPopupSale", 0), 4);
}

TEST_F(StartupTest, AMasterSceneThatFailsToLoadIsTriedAgainThreeTimesInAll) {
    for (bool recovers : {true, false}) {
        SCOPED_TRACE(recovers ? "recovers after one failure" : "keeps failing");
        if (!recovers) RestartApp();
        log_.Clear();
        E().scenes().SetFailingScene(kMasterScene, true);
        E().scenes().LoadSceneAsync(kLoadingScene);
        for (int frame = 0; frame < 900 && !log_.Contains("trying again"); ++frame) RunFrames(1);
        ASSERT_TRUE(log_.Contains("The master scene failed to load; trying again."));
        if (recovers) E().scenes().SetFailingScene(kMasterScene, false);
        RunSeconds(5.0);
        int retries = 0;
        for (const std::string& m : log_.messages()) retries += m.find("trying again") != std::string::npos;
        if (recovers) {
            ASSERT_NE(GM(), nullptr);
            EXPECT_EQ(retries, 1);
            EXPECT_TRUE(Ui()->uiChooseLevel->IsShow());
        } else {
            EXPECT_EQ(GM(), nullptr);
            EXPECT_EQ(retries, 2);
            EXPECT_TRUE(log_.Contains("The master scene could not be loaded."));
        }
    }
}

}  // namespace
