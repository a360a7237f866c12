/*
 * Connects the screens' advertisement requests to the ad manager for the length of a test and
 * tallies events from the backend's log. SetUp installs the sink after the base fixture is up, and
 * TearDown resets it before the base goes down, because its first callback holds this fixture's
 * pointer. The tallies read the log afresh on every call, so they cover what has been written by
 * then.
 */
#include "tests/support/game/HubRoadFixture.h"

#include <functional>
#include <string>
#include <utility>

#include "core/game/GameManager.h"
#include "core/kits/ScreenAds.h"
#include "core/ui/UIChooseLevel.h"
#include "core/ui/UiController.h"
#include "engine/core/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/UiDriver.h"
#include "hub/chooser/ItemChooseLevel.h"
#include "services/ads/PelicanAdManager.h"
#include "tests/support/SdkOutput.h"

namespace testsupport {

void HubRoadTest::SetUp() {
    MasterSceneTest::SetUp();
    // Interstitial placements are noted before the ad is requested; rewarded requests are passed
    // on without being added to placements_.
    ScreenAds::SetSink({[this](ScreenAds::Kind, const std::string& placement) {
                            placements_.push_back(placement);
                            Pelican::PelicanAdManager::ShowInterstitial(placement);
                        },
                        [](std::function<void()> onRewarded, const std::string& placement) {
                            return Pelican::PelicanAdManager::ShowAdsReward(std::move(onRewarded), placement,
                                                                            true);
                        }});
}

void HubRoadTest::TearDown() {
    ScreenAds::ResetSink();
    MasterSceneTest::TearDown();
}

std::vector<nlohmann::json> HubRoadTest::BackendEvents() {
    return testsupport::BackendEvents(dataFolder());
}

int HubRoadTest::Count(const std::string& name) {
    int n = 0;
    for (const auto& e : BackendEvents()) n += e.value("name", "") == name ? 1 : 0;
    return n;
}

// One read of the log feeds all three tallies. EXPECT does not stop the test, so a wrong reason
// and a wrong count can both be reported.
void HubRoadTest::ExpectOneRunLost(const std::string& reason) {
    int starts = 0, wins = 0, loses = 0;
    for (const auto& e : BackendEvents()) {
        std::string name = e.value("name", "");
        starts += name == "corvid_level_start";
        wins += name == "corvid_level_win";
        if (name == "corvid_level_lose") {
            ++loses;
            EXPECT_EQ(e["params"].value("reason", ""), reason) << e.dump();
        }
    }
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(wins, 0);
    EXPECT_EQ(loses, 1);
}

}  // namespace testsupport
