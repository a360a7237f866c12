#include <gtest/gtest.h>

#include <string>

#include "core/data/ScreamChickenDataManager.h"
#include "core/data/TypeSkin.h"
#include "core/game/GameManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/UiDriver.h"
#include "minigames/scream_chicken/common/PlayerSkinChanger.h"
#include "minigames/scream_chicken/platformer/PlatformLevelManager.h"
#include "minigames/scream_chicken/platformer/PlayerController.h"
#include "minigames/scream_chicken/platformer/UiChooseSkin.h"
#include "tests/support/game/HubRoadFixture.h"

namespace {

namespace he = Quillo::Minigame::HoriEndless;
using he::TypeSkin;

constexpr const char* kSkinChooser = "ScreamChickenCanvas/Screens/UiChooseSkin";
constexpr const char* kSkinClose = "ScreamChickenCanvas/Screens/UiChooseSkin/Panel/BtnClose";
constexpr const char* kTapMode = "ScreamChickenCanvas/Screens/UIChooseControl/BtnTap";

class ScreamChickenSkinChooserTest : public testsupport::HubRoadTest {
protected:
    he::PlatformLevelManager* Game() { return he::PlatformLevelManager::Instance(); }
    he::UiChooseSkin* Chooser() { return Game() ? Game()->uiChooseSkin.get() : nullptr; }
    TypeSkin Worn() { return Game()->Player()->SkinChanger()->typeSkin; }
    // Opens a tap level past the first one from the hub tile; the skin chooser comes up before it.
    void OpenLevel(engine::UiDriver& driver) {
        E().prefs().SetInt(he::PlatformLevelManager::kTapLevelKey, 3);
        E().prefs().SetInt(he::PlatformLevelManager::kFirstTimeKey, 1);  // not the very first level
        ASSERT_TRUE(ClickHubTile(driver, LEVEL_NAME::LVL_SCREAM_CHICKEN));
        RunSeconds(2.0);
        ASSERT_NE(Game(), nullptr);
        ASSERT_TRUE(driver.Click(kTapMode));
        RunSeconds(2.0);  // the level's load and its loading cover
        ASSERT_TRUE(driver.IsVisible(kSkinClose));
    }
    void LeaveToHub(engine::UiDriver&) {
        GM()->LoadHome();
        RunSeconds(2.0);
    }
    // The choose button of offer i (0 left, 1 right).
    static std::string OfferButton(int i) {
        std::string path = kSkinChooser;
        path.append(i == 0 ? "/Panel/Offers/ItemLeft/BtnChoose" : "/Panel/Offers/ItemRight/BtnChoose");
        return path;
    }
    int Videos(const std::string& prefix) {
        int n = 0;
        for (const auto& e : BackendEvents())
            if (e.value("name", "") == "ad_impression" &&
                e["params"].value("placement", "").rfind(prefix, 0) == 0)
                ++n;
        return n;
    }
};

// A beginner who closes the chooser twice without choosing finds the trial slot the third time, with the
// trial skin on the preview; closing it then plays that skin.
TEST_F(ScreamChickenSkinChooserTest, TwoClosesWithoutAChoiceBringTheTrialSlotAndClosingItWearsTheTrialSkin) {
    StartApp();
    engine::UiDriver driver(E());
    for (int close = 0; close < 2; ++close) {
        SCOPED_TRACE(close);
        OpenLevel(driver);
        EXPECT_FALSE(Chooser()->isTrial);
        EXPECT_FALSE(Chooser()->arrItems[2]->gameObject()->activeSelf());
        ASSERT_TRUE(driver.Click(kSkinClose));
        RunSeconds(0.3);
        EXPECT_EQ(E().prefs().GetInt("_Number_Of_Not_Choose_Skin_ScreamChicken_", 0), close + 1);
        LeaveToHub(driver);
    }
    OpenLevel(driver);
    he::UiChooseSkin* chooser = Chooser();
    ASSERT_TRUE(chooser->isTrial);
    EXPECT_TRUE(chooser->arrItems[2]->gameObject()->activeSelf());
    EXPECT_EQ(chooser->arrItems[2]->typeSkin, chooser->trialSkin);
    EXPECT_EQ(chooser->skinChanger->typeSkin, chooser->trialSkin);
    EXPECT_EQ(E().prefs().GetInt("_Number_Of_Not_Choose_Skin_ScreamChicken_", -1), 0);
    const TypeSkin trial = chooser->trialSkin;
    ASSERT_TRUE(driver.Click(kSkinClose));
    RunSeconds(0.3);
    EXPECT_EQ(Worn(), trial);
    EXPECT_FALSE(he::ScreamChickenDataManager::GetSkinUnlocked(trial));
}

// An untried skin is free and becomes tried; a tried skin that is still locked carries the video mark
// and is worn only after its rewarded video, for the level alone.
TEST_F(ScreamChickenSkinChooserTest, ATriedLockedSkinIsWornOnlyAfterItsVideo) {
    StartApp();
    engine::UiDriver driver(E());
    OpenLevel(driver);
    he::UiChooseSkin* chooser = Chooser();
    // The offer of a skin still locked (the other may be one the player owns).
    const int pick = he::ScreamChickenDataManager::GetSkinUnlocked(chooser->arrItems[0]->typeSkin) ? 1 : 0;
    const TypeSkin first = chooser->arrItems[static_cast<size_t>(pick)]->typeSkin;
    ASSERT_FALSE(he::ScreamChickenDataManager::GetSkinUnlocked(first));
    ASSERT_FALSE(he::ScreamChickenDataManager::IsFreeTried(first));
    EXPECT_FALSE(chooser->arrItems[static_cast<size_t>(pick)]->iconVideo->activeSelf());
    ASSERT_TRUE(driver.Click(OfferButton(pick)));
    RunSeconds(0.3);
    EXPECT_EQ(Worn(), first);
    EXPECT_TRUE(he::ScreamChickenDataManager::IsFreeTried(first));
    EXPECT_EQ(Videos("screamChicken_choose_skin_"), 0);
    LeaveToHub(driver);

    // Every skin tried: both offers now cost a video.
    for (int s = 1; s <= 26; ++s) he::ScreamChickenDataManager::SetFreeTried(static_cast<TypeSkin>(s));
    OpenLevel(driver);
    chooser = Chooser();
    const int locked = he::ScreamChickenDataManager::GetSkinUnlocked(chooser->arrItems[0]->typeSkin) ? 1 : 0;
    const TypeSkin offered = chooser->arrItems[static_cast<size_t>(locked)]->typeSkin;
    ASSERT_FALSE(he::ScreamChickenDataManager::GetSkinUnlocked(offered));
    EXPECT_TRUE(chooser->arrItems[static_cast<size_t>(locked)]->iconVideo->activeSelf());
    const TypeSkin before = Worn();
    RunSeconds(1.0);  // the rewarded video loads
    ASSERT_TRUE(driver.Click(OfferButton(locked)));
    EXPECT_EQ(Worn(), before);  // not before the video pays out
    RunSeconds(4.0);
    EXPECT_EQ(Videos("screamChicken_choose_skin_" + std::string(he::ToString(offered))), 1);
    EXPECT_EQ(Worn(), offered);
    EXPECT_FALSE(he::ScreamChickenDataManager::GetSkinUnlocked(offered));
}

}  // namespace
