/*
 * Exercises the star shop popup: its daily limit of three rewarded videos, the stars each one
 * pays, and the packs sold for money. The tests set the saved count and reset time, reopen the
 * popup and read its buttons and texts. Videos go through the simulated mediation, which the test
 * closes by hand, and the impressions are read back from the analytics log. Time comes from the
 * engine's clock, so it is moved on rather than waited for.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "core/data/PlayerDataManager.h"
#include "core/game/GameManager.h"
#include "core/ui/UiController.h"
#include "engine/core/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/sdk/PlatformServices.h"
#include "engine/sdk/ads/SimulatedMediationSdk.h"
#include "engine/sdk/platform/SimulatedAnalyticsBackend.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDriver.h"
#include "services/ads/DataShopIap.h"
#include "services/ads/IapController.h"
#include "shop/stamp/ItemPackStamp.h"
#include "shop/stamp/PopupShopStamp.h"
#include "tests/support/game/MasterSceneFixture.h"

namespace {

using Pelican::Shop::Stamp::ItemPackStamp;
using Pelican::Shop::Stamp::PopupShopStamp;

class PopupShopStampTest : public testsupport::MasterSceneTest {
protected:
    void SetUp() override {
        MasterSceneTest::SetUp();
        StartApp();
        popup = dynamic_cast<PopupShopStamp*>(Ui()->PopupShopStamp.get());
        // A fatal assertion leaves SetUp here, so the next line cannot dereference a null popup.
        ASSERT_NE(popup, nullptr);
        video = popup->listPackStamp.front();
    }
    // Hides the popup before showing it, so that a popup still open from an earlier step goes
    // through its opening again and picks up changed preferences.
    void Open() {
        popup->Show(false, false);
        popup->Show(true, true);
        RunFrames(2);
    }
    bool VideoOffered() { return video->btnVideo->gameObject()->activeSelf(); }
    bool SoldOut() { return video->btnVideoSoldOut->activeSelf(); }
    // The placements of the shown advertisements, from the analytics substitute's output.
    std::vector<std::string> Impressions() {
        engine::PlatformServices& services = E().System<engine::PlatformServices>();
        // Flushed first, so that records still held in memory are in the file before it is read.
        services.simulatedAnalytics()->FlushLog();
        std::ifstream file(services.simulatedAnalytics()->LogPath());
        std::vector<std::string> out;
        std::string line;
        while (std::getline(file, line)) {
            // Parses without exceptions: a line that is not valid JSON comes back as discarded and
            // is skipped.
            auto record = nlohmann::json::parse(line, nullptr, false);
            if (!record.is_discarded() && record.value("name", "") == "ad_impression")
                out.push_back(record["params"].value("placement", ""));
        }
        return out;
    }
    // The fallback of -1 keeps a count that was never saved apart from a count of 0.
    int Watched() { return E().prefs().GetInt("NumberWatchVideoGetStamp", -1); }

    PopupShopStamp* popup = nullptr;
    ItemPackStamp* video = nullptr;
};

TEST_F(PopupShopStampTest, TheDailyVideoCountStartsAgainOnANewLocalDay) {
    engine::DateTime now = E().clock().Now();
    // Each case starts with all three videos used. The calendar day decides, not 24 elapsed hours:
    // if it is 10:00 now, 23:59 yesterday is about ten hours ago and still resets the count to 0.
    // A missing or unreadable time counts as a new day too.
    struct Case {
        const char* what;
        std::string lastReset;
        bool offered;
        int watched;
    } cases[] = {{"earlier today", now.ToString(), false, 3},
                 {"yesterday 23:59", now.Date().AddMinutes(-1).ToString(), true, 0},
                 {"never", "", true, 0},
                 {"unreadable", "not a date", true, 0}};
    for (const Case& c : cases) {
        E().prefs().SetInt("NumberWatchVideoGetStamp", 3);
        E().prefs().SetString("TimeCheckVideoShopStamp", c.lastReset);
        Open();
        EXPECT_EQ(VideoOffered(), c.offered) << c.what;
        EXPECT_EQ(SoldOut(), !c.offered) << c.what;
        EXPECT_EQ(Watched(), c.watched) << c.what;
        EXPECT_EQ(video->txtAmounts->text(), "x5") << c.what;
    }
}

TEST_F(PopupShopStampTest, EachVideoGivesFiveStarsAndTheThirdSellsOutAtOnce) {
    E().prefs().SetInt("CheckNoShowAds60s", 1);  // past the first-run window
    auto& mediation =
        static_cast<engine::sdk::SimulatedMediationSdk&>(E().System<engine::PlatformServices>().mediation());
    RunSeconds(5.0);  // the rewarded video loads
    Open();
    int stars = Store()->GetStar();
    for (int i = 1; i <= 3; ++i) {
        // Moves the clock on between videos, so that time limits between advertisements do not
        // hold back the next one.
        E().clock().Advance(100);
        ASSERT_TRUE(VideoOffered()) << i;
        video->btnVideo->Press();
        RunSeconds(1.0);
        // The reward is paid after the advertisement closes, so the count and the stars are
        // checked only after more frames have run. Starting from 10 stars, the three rounds give
        // 15, 20 and 25.
        if (mediation.ShowingAd()) mediation.CloseShowingAd(true);
        RunSeconds(3.0);
        EXPECT_EQ(Watched(), i);
        EXPECT_EQ(Store()->GetStar(), stars + 5 * i) << i;
    }
    // The popup has not been reopened since the third video, so the button must have changed by
    // itself.
    EXPECT_FALSE(VideoOffered());
    EXPECT_TRUE(SoldOut());
    int shown = 0;
    // Counts placements that begin with this text, so one with a suffix counts too.
    for (const std::string& p : Impressions()) shown += p.rfind("video_shop_stamp", 0) == 0 ? 1 : 0;
    EXPECT_EQ(shown, 3);
}

TEST_F(PopupShopStampTest, PacksShowTheirStarsAndTheStorePriceAndAPackWithoutRewardIsHidden) {
    Open();
    ItemPackStamp* pack = popup->listPackStamp[1];
    EXPECT_EQ(pack->idPack, IdPack::PACK_STAMP_1);
    int amount = DataShopIap::Default().dictInfoPackage.at(pack->idPack).listRewardPack.front().amount;
    EXPECT_EQ(pack->txtAmounts->text(), std::string("x").append(std::to_string(amount)));
    EXPECT_FALSE(pack->txtPrice->text().empty());
    EXPECT_FALSE(pack->btnVideo);

    // A table whose pack has an empty reward list replaces the pack's own before the popup
    // reopens, since the pack is checked when it is shown.
    DataShopIap table;
    table.dictInfoPackage[IdPack::PACK_STAMP_2] = {"Empty", {}};
    popup->listPackStamp[2]->dataIap = &table;
    Open();
    EXPECT_FALSE(popup->listPackStamp[2]->gameObject()->activeSelf());
    EXPECT_TRUE(log_.Contains("Failed to show the star pack PACK_STAMP_2: it has no reward"));

    // A destroyed pack no longer listens to purchases.
    E().Destroy(pack->gameObject());
    // The frames let the destruction finish, and the erase drops the popup's pointer to the dead
    // pack. The purchase event then has no expectation: a listener left behind would run on a
    // destroyed object.
    RunFrames(2);
    popup->listPackStamp.erase(popup->listPackStamp.begin() + 1);
    GM()->iap->EventPurchaseSuccess.Invoke(IdPack::PACK_STAMP_1, true);
}

}  // namespace
