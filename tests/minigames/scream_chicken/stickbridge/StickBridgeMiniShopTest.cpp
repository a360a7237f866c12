/*
 * Drives the shop inside the bridge game's mode chooser by clicks: from the worn skin to one
 * priced in pumpkins, then on to one it will not sell. Results are checked both in the buttons and
 * texts on the canvas and in the saved stock and skins. During the purchase a write observer on
 * the preferences records the order of the saves.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/data/ScreamChickenDataManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "minigames/scream_chicken/common/MiniShop.h"
#include "minigames/scream_chicken/stickbridge/UiChooseControl.h"
#include "tests/minigames/scream_chicken/stickbridge/StickBridgeRoad.h"

namespace {

using Quillo::Minigame::HoriEndless::MiniShop;
using Quillo::Minigame::HoriEndless::TypeSkin;
using Quillo::Minigame::HoriEndless::TypeSpecialItem;
using stickbridgetest::StickBridgeRoadTest;
using Data = Quillo::Minigame::HoriEndless::ScreamChickenDataManager;

const std::string kShop = "UiChooseControl/MiniShop/";

class StickBridgeMiniShopTest : public StickBridgeRoadTest {
protected:
    void TearDown() override {
        // The observer captures a vector local to the test body. A failed ASSERT on the buying
        // click returns before the body clears it, so it is cleared here, before the base teardown
        // can write through a dead reference.
        E().prefs().SetWriteObserver(nullptr);
        StickBridgeRoadTest::TearDown();
    }
    // Dereferences M() unchecked, so a test must first open the game and assert that M() is not
    // null.
    MiniShop* Shop() { return M()->uiChooseControl->miniShop.get(); }
};

TEST_F(StickBridgeMiniShopTest, TheModeChooserSellsSkinsForPumpkinsInOneSavedStep) {
    Data::SetSpecialItemAmount(TypeSpecialItem::PUMPKIN, 2);
    StartApp();
    Open();
    ASSERT_NE(M(), nullptr);
    ASSERT_TRUE(Shown("UiChooseControl/MiniShop"));
    // Set up with the chooser: the worn skin is the current cell, and the stock shows.
    EXPECT_EQ(Shop()->currentIndex, 0);
    EXPECT_EQ(TextOf(kShop + "PumpkinCurrencyHolder/TxtPumpkin"), "2");
    EXPECT_TRUE(Shown(kShop + "BtnSELECTED"));
    EXPECT_FALSE(engine::UiDriver(E())
                     .Find("StickBridgeCanvas/" + kShop + "BtnPrev")
                     ->GetComponent<engine::Button>()
                     ->interactable());

    // The second cell costs three pumpkins: with two, buying changes nothing.
    ASSERT_TRUE(ClickUi(kShop + "BtnNext"));
    RunFrames(2);
    EXPECT_EQ(Shop()->currentIndex, 1);
    ASSERT_TRUE(Shown(kShop + "BtnBUY"));
    EXPECT_EQ(TextOf(kShop + "BtnBUY/TxtPrice"), "2/3");
    ASSERT_TRUE(ClickUi(kShop + "BtnBUY"));
    RunFrames(1);
    EXPECT_EQ(Data::GetSpecialItemAmount(TypeSpecialItem::PUMPKIN), 2);
    EXPECT_FALSE(Data::GetSkinUnlocked(TypeSkin::ZOOMBIE));

    // With exactly the price the stock falls to 0 and the skin is owned and worn, written together.
    Data::SetSpecialItemAmount(TypeSpecialItem::PUMPKIN, 3);
    // Recording starts after the stock is set to 3, which keeps that write out of the list, and
    // stops before any frame runs, so the purchase has to save within the click itself.
    std::vector<std::string> writes;
    E().prefs().SetWriteObserver([&writes](const std::string& key) { writes.push_back(key); });
    ASSERT_TRUE(ClickUi(kShop + "BtnBUY"));
    E().prefs().SetWriteObserver(nullptr);
    RunFrames(2);
    EXPECT_EQ(Data::GetSpecialItemAmount(TypeSpecialItem::PUMPKIN), 0);
    EXPECT_TRUE(Data::GetSkinUnlocked(TypeSkin::ZOOMBIE));
    EXPECT_EQ(Data::GetEquipSkin(), TypeSkin::ZOOMBIE);
    EXPECT_TRUE(Shown(kShop + "BtnSELECTED"));
    ASSERT_FALSE(writes.empty());
    EXPECT_EQ(writes.back(), "(commit)") << "the price and the skin are one transaction";
    EXPECT_EQ(std::count(writes.begin(), writes.end(), "(commit)"), 1);
    // One commit, in last place, plus at least two earlier entries: a purchase that saved only one
    // value would give a size of 2 and fail.
    EXPECT_GE(writes.size(), 3u);

    // The event's skin cannot be had outside the platformer's event.
    for (int i = 0; i < 4; ++i) ASSERT_TRUE(ClickUi(kShop + "BtnNext"));
    RunFrames(2);
    ASSERT_TRUE(Shown(kShop + "BtnEVENT"));
    ASSERT_TRUE(ClickUi(kShop + "BtnEVENT"));
    RunFrames(1);
    EXPECT_FALSE(Data::GetSkinUnlocked(TypeSkin::TAVEN));
}

}  // namespace
