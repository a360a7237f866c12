/*
 * Tests the consent step of the start-up and the popups that sell passes. The consent test plays
 * four answers of the consent service and counts how often the start-up is told to go on. The
 * popup tests build the master scene's ad services beside the player data, open a popup and
 * compare its panels and prices with the saved passes. Prices and purchases come from the
 * simulated store, which answers only after some virtual time, so most of these tests run a second
 * before they open anything.
 */
#include <gtest/gtest.h>

#include "core/data/PlayerDataManager.h"
#include "engine/core/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/sdk/PlatformServices.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "services/ads/AdServicesScene.h"
#include "services/ads/IapController.h"
#include "services/ads/IapPrices.h"
#include "services/ads/PopUpPackSpam.h"
#include "services/ads/PopupNoAds.h"
#include "services/ads/PopupPackIAP.h"
#include "services/ads/UMPSdkManager.h"
#include "tests/services/ads/AdsFixture.h"

using namespace Pelican;

namespace {

class ConsentTest : public adstest::AdsTest {};

TEST_F(ConsentTest, TheStartUpContinuesExactlyOnceWhateverTheConsentServiceAnswers) {
    // One answer of the consent service: an empty error means that step succeeds, and the logged
    // text is what the manager must write for that outcome.
    struct Case {
        const char* name;
        std::optional<std::string> updateError;
        std::optional<std::string> formError;
        bool required;
        const char* logged;
    };
    const Case cases[] = {
        {"update fails", std::string("offline"), std::nullopt, true, "UMP Error 1 offline"},
        {"form fails", std::nullopt, std::string("no form"), true, "UMP Error no form"},
        {"no form needed", std::nullopt, std::nullopt, false, "UMP Request Ads"},
        {"form shown", std::nullopt, std::nullopt, true, "UMP Request Ads"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each answer gets a new engine. The knobs are set after the restart, on the network the
        // new engine holds, and before CheckGDPR makes its request.
        RestartEngine();
        Network().knobs().consentUpdateError = c.updateError;
        Network().knobs().consentFormError = c.formError;
        Network().knobs().consentRequired = c.required;
        log_.Clear();
        auto* consent = E().CreateObject("Consent")->AddComponent<UMPSdkManager>();
        int done = 0;
        // A counter and not a flag, so a start-up that is continued twice fails as surely as one
        // that never goes on.
        consent->InitDone = [&done] { ++done; };
        consent->CheckGDPR();
        EXPECT_TRUE(log_.Contains("aaaaa ConsentInformation "));
        RunSeconds(3.0);
        EXPECT_EQ(done, 1);
        EXPECT_TRUE(log_.Contains(c.logged));
        EXPECT_FALSE(Network().IsConsentFormShowing());
    }
}

class PopupsTest : public adstest::AdsTest {
protected:
    void SetUp() override {
        AdsTest::SetUp();
        LoadScene("Master", [](engine::Scene& scene) {
            scene.CreateObject("PlayerDataManager")->AddComponent<PlayerDataManager>();
            BuildMasterAdServices(scene);
        });
    }
    template <class T>
    T* Popup() {
        return E().FindObjectOfType<T>(true);
    }
    // Gives the highest index among the active panels, or -1 when none is active.
    int ShownPanel(PopUpPackSpam* p) {
        int shown = -1;
        for (int i = 0; i < 3; ++i)
            if (p->ObjPackAll[i]->activeSelf()) shown = i;
        return shown;
    }
};

TEST_F(PopupsTest, TheOfferRotatesThroughThePassesByItsSavedCounter) {
    // The saved counter picks panel 0, 1, 2 and then 0 again. Owning the seven-day pass moves turn
    // 0 on to panel 1, so four calls give 1, 1, 2, 1; owning the thirty-day pass moves turns 0 and
    // 1 on to panel 2, so each call shows 2.
    struct Case {
        int own7, own30;
        int expected[4];
    };
    const Case cases[] = {
        {0, 0, {0, 1, 2, 0}},
        {1, 0, {1, 1, 2, 1}},
        {0, 1, {2, 2, 2, 2}},
    };
    auto* popup = Popup<PopUpPackSpam>();
    ASSERT_NE(popup, nullptr);
    for (const Case& c : cases) {
        // The trace reads as two digits: 10 is the case with the seven-day pass, 1 the one with
        // the thirty-day pass.
        SCOPED_TRACE(c.own7 * 10 + c.own30);
        E().prefs().SetInt("numPackSpam", 0);
        E().prefs().SetInt("Own7Days", c.own7);
        E().prefs().SetInt("Own30Days", c.own30);
        for (int i = 0; i < 4; ++i) {
            popup->Init();
            EXPECT_EQ(ShownPanel(popup), c.expected[i]) << "call " << i;
        }
        // The counter goes up with each call, also when an owned pass is skipped, and is not set
        // back after the third panel.
        EXPECT_EQ(E().prefs().GetInt("numPackSpam", 0), 4);
    }
}

TEST_F(PopupsTest, PricesAreUnknownBeforeTheStoreAnswersAndAnActiveTimedPassLeavesOnlyThePermanentOne) {
    auto* spam = Popup<PopUpPackSpam>();
    E().prefs().SetInt("numPackSpam", 0);
    // No time has run since the scene was loaded, so the store has not answered and both price
    // texts fall back to the question mark.
    spam->Init();
    EXPECT_EQ(spam->txtPrice[0]->text(), "?");
    EXPECT_EQ(spam->txtPriceFake[0]->text(), "?");

    RunSeconds(1.0);  // the store answers
    auto* shop = Popup<PopupPackIAP>();
    ASSERT_NE(shop, nullptr);
    shop->Show(true, false);
    EXPECT_TRUE(shop->ObjPackAll[0]->activeSelf());
    EXPECT_EQ(shop->txtPrice[2]->text(), "$0.99");
    // The shop is closed and shown again around the new pass, so the second showing has to choose
    // its panels from the changed data.
    shop->Show(false, false);
    PlayerDataManager::Instance()->SetNoAds7Days();
    shop->Show(true, false);
    EXPECT_FALSE(shop->ObjPackAll[0]->activeSelf());
    EXPECT_FALSE(shop->ObjPackAll[1]->activeSelf());
    auto pos = shop->ObjPackAll[2]->GetComponent<engine::RectTransform>()->anchoredPosition();
    // With the two timed packs hidden, the permanent pack's panel has to stand at this height.
    EXPECT_FLOAT_EQ(pos.y, -600.0f);
}

TEST_F(PopupsTest, BuyingFromTheShopGrantsThePassAndClosesIt) {
    RunSeconds(1.0);
    auto* shop = Popup<PopupPackIAP>();
    shop->Show(true, false);
    RunFrames(1);  // the popup starts and listens for purchases
    // The first pack button sells the thirty-day pass, as the preference checked below shows.
    shop->BuyPack1();
    RunSeconds(1.5);
    EXPECT_EQ(E().prefs().GetInt("NoAds30Days", 0), 1);
    EXPECT_FALSE(shop->IsShow());
}

// The single-pack popup, which nothing opens: it sells the permanent pass and closes only once that one is
// bought, not after another pack.
TEST_F(PopupsTest, TheSinglePackPopupSellsThePermanentPassAndClosesOnlyAfterIt) {
    RunSeconds(1.0);
    auto* single = Popup<PopupNoAds>();
    ASSERT_NE(single, nullptr);
    single->Show(true, false);
    RunFrames(1);
    EXPECT_EQ(single->txtPrice->text(), "$0.99");
    IapController* iap = IapPrices::Controller();
    ASSERT_NE(iap, nullptr);
    // Bought straight from the controller while the popup is open, so the popup hears of a success
    // that is not its own.
    iap->PurchaseProduct(IdPack::PACK_STAMP_1);
    RunSeconds(1.5);
    EXPECT_TRUE(single->IsShow()) << "another pack leaves it open";
    single->Buy();
    RunSeconds(1.5);
    EXPECT_EQ(E().prefs().GetInt("NoAds", 0), 1);
    EXPECT_FALSE(single->IsShow());
}

}  // namespace
