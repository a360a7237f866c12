/*
 * Brings up the whole app once through the master scene fixture and checks that the ad manager,
 * the mediation controller, the ad network, native ads, the purchase controller and the ad popups
 * are all in place when the start-up ends.
 */
#include <gtest/gtest.h>

#include "core/game/GameManager.h"
#include "core/ui/UiController.h"
#include "core/utilities/Helper.h"
#include "engine/core/Engine.h"
#include "engine/sdk/PlatformServices.h"
#include "engine/sdk/ads/SimulatedMediationSdk.h"
#include "engine/storage/PreferenceStore.h"
#include "services/ads/AdManager.h"
#include "services/ads/GoogleMobileAdsController.h"
#include "services/ads/IapController.h"
#include "services/ads/MaxMediationAndRVPreloading.h"
#include "services/ads/NativeAdsMananger.h"
#include "tests/support/game/MasterSceneFixture.h"

using namespace Pelican;

namespace {

class AdStartupTest : public testsupport::MasterSceneTest {};

TEST_F(AdStartupTest, TheStartUpInitialisesTheAdLayerAndHandsItsScreensToTheMasterScene) {
    StartApp();
    // Pointers that later lines go through are asserted, so a missing object ends the test here.
    // The other checks only expect, so one run reports each of them that fails.
    ASSERT_NE(GM(), nullptr);
    AdManager* ads = AdManager::Instance();
    ASSERT_NE(ads, nullptr);
    EXPECT_NE(dynamic_cast<MaxMediationAndRVPreloading*>(ads->Mediation), nullptr);  // the default flag
    EXPECT_TRUE(GoogleMobileAdsController::IsReady());
    EXPECT_TRUE(NativeAdsMananger::Instance()->isInit);
    ASSERT_TRUE(GM()->iap);
    EXPECT_TRUE(GM()->iap->IsInitialized());
    ASSERT_NE(Ui(), nullptr);
    EXPECT_TRUE(Ui()->PopupPackIAP);
    EXPECT_TRUE(Ui()->PopUpPackSpam);
    EXPECT_TRUE(Ui()->UILoadingNativeAds);
    EXPECT_TRUE(Utilities::Helper::IsPermissionShowAOA);
}

}  // namespace
