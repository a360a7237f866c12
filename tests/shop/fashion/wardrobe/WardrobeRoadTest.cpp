#include <gtest/gtest.h>

#include <algorithm>

#include "core/data/PlayerDataManager.h"
#include "core/ui/UIChooseLevel.h"
#include "core/ui/UiController.h"
#include "engine/scene/SceneObject.h"
#include "engine/sdk/PlatformServices.h"
#include "engine/sdk/ads/SimulatedMediationSdk.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/UiDriver.h"
#include "hub/chooser/ItemChooseLevel.h"
#include "shop/fashion/FashionManager.h"
#include "shop/fashion/wardrobe/ContentFurnitureManager.h"
#include "shop/fashion/wardrobe/Furniture.h"
#include "shop/fashion/wardrobe/ShopFurniture.h"
#include "tests/shop/fashion/wardrobe/WardrobeFixture.h"

namespace {

using namespace wardrobetest;

class WardrobeRoadTest : public WardrobeTest {
protected:
    void SetUp() override { testsupport::MasterSceneTest::SetUp(); }

    // Clicks the minigame's hub tile at its screen point, as the player would.
    void OpenFromHubTile() {
        engine::UiDriver driver(E());
        ASSERT_TRUE(ClickHubTile(driver, LEVEL_NAME::LVL_FASHION_MAGIC))
            << "no reachable hub tile for the fashion minigame";
        RunSeconds(2.0);
    }
    // The dress-up level events: name, level and reason (when there is one).
    std::vector<std::string> DressUpEvents() {
        std::vector<std::string> out;
        for (const Event& e : Events())
            if (e.params.value("mode_play", "") == "lvl_fashion_magic_dress_up")
                out.push_back(std::string(e.name)
                                  .append(" ")
                                  .append(std::to_string(e.params.value("level", -1)))
                                  .append(e.params.contains("reason") ? " " : "")
                                  .append(e.params.value("reason", "")));
        return out;
    }
    bool Click(const std::string& path, double wait = 0.6) {
        bool ok = engine::UiDriver(E()).Click(path);
        RunSeconds(wait);
        return ok;
    }
};

TEST_F(WardrobeRoadTest, DressUpFromTheHubTileToAWinAndAQuitAndTheRoomAndOutfitAfterARestart) {
    StartApp();
    OpenFromHubTile();
    ASSERT_EQ(E().scenes().GetSceneAt(1)->name(), "Minigame_LVL_FASHION_MAGIC");
    Store()->SetStar(10);

    // Dress up: a top for stars, then the photo and its finish: a won dress-up level.
    ASSERT_TRUE(Click("FashionCanvas/UILobbyLOR/BtnDressUp", 1.0));
    ASSERT_TRUE(Click("FashionCanvas/ShopController/ShopCharacter/Tabs/Tab_(top)/Button"));
    ASSERT_TRUE(
        Click("FashionCanvas/ShopController/ShopCharacter/Contents/Content_(top)/Viewport/Content/Item 3"));
    EXPECT_EQ(Store()->GetStar(), 5);
    ASSERT_TRUE(Click("FashionCanvas/ShopController/BtnShopBG", 1.0));
    ASSERT_TRUE(Click("FashionCanvas/ShopController/ShopBG/Poses/Pose1"));
    ASSERT_TRUE(Click("FashionCanvas/ShopController/ShopBG/BtnDownload", 2.0));
    ASSERT_TRUE(engine::UiDriver(E()).IsVisible("FashionCanvas/UIGameWin/BtnHome"));
    EXPECT_EQ(DressUpEvents(), (std::vector<std::string>{"corvid_level_start 1", "corvid_level_win 1"}));
    EXPECT_EQ(E().prefs().GetInt("LevelDressUp", 0), 1);

    // Replay, then leave the wardrobe with its back button: a quit of level 2.
    ASSERT_TRUE(Click("FashionCanvas/UIGameWin/BtnReplay", 3.0));
    ASSERT_TRUE(Click("FashionCanvas/UILobbyLOR/BtnDressUp", 1.0));
    ASSERT_TRUE(Click("FashionCanvas/ShopController/BtnBack", 1.0));
    auto events = DressUpEvents();
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[2], "corvid_level_start 2");
    EXPECT_EQ(events[3], "corvid_level_lose 2 quit");

    // The room: a bed for stars, back to the lobby.
    ASSERT_TRUE(Click("FashionCanvas/UIMainFashion/BtnShopFurniture", 1.0));
    ASSERT_TRUE(Click("FashionCanvas/ShopFurniture/Contents/Content_(bed)/Page 1/Item 1"));
    ASSERT_TRUE(Click("FashionCanvas/ShopFurniture/BtnBack", 1.0));
    EXPECT_EQ(Store()->GetStar(), 3);

    // Home, and everything is still there after a new run of the app.
    ASSERT_TRUE(Click("Canvas/UIInGameNormal/BtnHome", 2.0));
    EXPECT_EQ(E().scenes().sceneCount(), 1);
    RestartApp();
    StartApp();
    EXPECT_EQ(E().prefs().GetInt("LevelDressUp", 0), 1);
    EXPECT_EQ(E().prefs().GetInt("FemaleFashionMagic_EquipSkintop", -1), 3);
    OpenFromHubTile();
    Pelican::Shop::ShopFurniture* shop = Pelican::FashionManager::Instance()->ShopFurniture;
    EXPECT_EQ(shop->furniture->furnitures.at(Pelican::TypeFurniture::bed)->sprite(),
              shop->ContentFurnitureManager()->DataShops()->GetIcon(Pelican::TypeFurniture::bed, 1));
}

// Every interstitial the wardrobe and the furniture shop ask for, with its placement as the ad substitutes
// report it.
TEST_F(WardrobeRoadTest, EachInterstitialOfTheShopsCarriesItsPlacement) {
    StartApp();
    E().prefs().SetInt("CheckNoShowAds60s", 1);  // past the first-run window
    OpenFromHubTile();
    auto& mediation =
        static_cast<engine::sdk::SimulatedMediationSdk&>(E().System<engine::PlatformServices>().mediation());
    const std::string clothes = "FashionCanvas/ShopController/ShopCharacter/";
    struct Case {
        const char* placement;
        std::vector<std::string> clicks;
    } cases[] = {
        {"inter_shop_change", {"FashionCanvas/UILobbyLOR/BtnDressUp"}},
        {"inter_change_type", {clothes + "Tabs/Tab_(top)/Button"}},
        // Switched back, so that the lobby keeps its gender (a change there asks for its own interstitial).
        {"inter_change_gender_shop", {clothes + "ToggleGender", clothes + "ToggleGender"}},
        {"inter_reset_shop", {"FashionCanvas/ShopController/BtnReset"}},
        {"inter_change_type_animal",
         {"FashionCanvas/ShopController/BtnShopPet", "FashionCanvas/ShopController/ShopPet/Tabs/Tab_(dog)"}},
        {"inter_back_lor", {"FashionCanvas/ShopController/BtnBack"}},
        {"inter_change_furniture",
         {"FashionCanvas/UIMainFashion/BtnShopFurniture", "FashionCanvas/ShopFurniture/Tabs/Tab_(wall)"}},
        // The furniture shop's own way back to the lobby.
        {"inter_back_lor", {"FashionCanvas/ShopFurniture/BtnBack"}},
    };
    auto impressions = [&] {
        std::vector<std::string> shown;
        for (const Event& e : Events())
            if (e.name == "ad_impression") shown.push_back(e.params.value("placement", ""));
        return shown;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.placement);
        const size_t before = impressions().size();
        for (const std::string& path : c.clicks) {
            E().clock().Advance(100);  // past every capping clock
            ASSERT_TRUE(Click(path, 1.0)) << path;
            if (mediation.ShowingAd()) mediation.CloseShowingAd(true);
            RunSeconds(5.0);  // the next interstitial loads
        }
        // Only what this case's own clicks showed counts.
        const std::vector<std::string> all = impressions();
        const std::vector<std::string> own(all.begin() + static_cast<std::ptrdiff_t>(before), all.end());
        EXPECT_NE(std::find(own.begin(), own.end(), c.placement), own.end())
            << "the advertisements of " << testing::PrintToString(c.clicks) << ": "
            << testing::PrintToString(own);
    }
}

}  // namespace
