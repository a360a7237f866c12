/*
 * Buys a hair with stars in the soccer shop, handing the fixture a step that opens the shop, a
 * step that buys, and the stored keys the purchase concerns.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/LevelName.h"
#include "core/data/PlayerDataManager.h"
#include "core/game/GameManager.h"
#include "core/ui/UIChooseLevel.h"
#include "core/ui/UiController.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UiDriver.h"
#include "tests/support/game/AllOrNothingFixture.h"

namespace {

class SoccerShopKillTest : public testsupport::AllOrNothingTest {};

TEST_F(SoccerShopKillTest, AHairIsPaidAndOwnedTogether) {
    // Pages hold six cards, so card 1 is on page 1 / 6 + 1 = 1.
    const std::string card = "SoccerCanvas/ShopCharacterNew/ContentHAIR/Viewport/Content/Page_1/Grid/Item_1/";
    ExpectAllOrNothing({"soccer hair",
                        [&] {
                            Ui()->uiChooseLevel->gameObject()->SetActive(false);
                            GM()->LoadAddressbleLevel(static_cast<int>(LEVEL_NAME::LVL_SOCCER_WC));
                            RunSeconds(1.5);
                            // Covers the price with 50 left over; a balance under 100 would be
                            // refused and nothing bought.
                            Store()->SetStar(150);
                            // The result is held back until the shop has had time to open, since
                            // the next step taps a card inside it.
                            bool opened = engine::UiDriver(E()).Click("SoccerCanvas/MainMenu/BtnShop");
                            RunSeconds(0.8);
                            return opened;
                        },
                        [&] {
                            bool tapped = engine::UiDriver(E()).Click(card + "BtnCoin");  // 100 stars
                            RunFrames(2);
                            return tapped;
                        },
                        {"_STAR_AMOUNT", "DataTypeSkinHair1", "DataEquipSkinHair"}});
}

}  // namespace
