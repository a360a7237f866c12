/*
 * Describes three shop purchases to the all-or-nothing check, each as a name, a setup step, a
 * buying step and the store keys concerned. Setup opens the screen and fixes the balance; it
 * returns false if a screen or object it tests for is not there. The buying step presses one
 * control and then runs the engine on so that the effects take place. The two steps are separate
 * closures, so the second finds its objects again by path or type, or through a variable declared
 * outside both.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/LevelName.h"
#include "core/data/PlayerDataManager.h"
#include "core/data/Profile.h"
#include "core/game/GameManager.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiDriver.h"
#include "engine/ui/UiFactory.h"
#include "shop/fashion/FashionManager.h"
#include "shop/fashion/lor/LevelManagerLOR.h"
#include "shop/fashion/lor/UIInGameLOR.h"
#include "shop/fashion/lor/UISpecialBundle.h"
#include "shop/skin/DataShopSkin.h"
#include "shop/skin/IDataSkin.h"
#include "shop/skin/ItemSkinShop.h"
#include "shop/skin/ShopCharacter.h"
#include "shop/skin/ShopContent.h"
#include "shop/skin/SkinShopBuilder.h"
#include "tests/support/game/AllOrNothingFixture.h"

namespace {

using namespace Pelican;

// The shop's purchases, killed after each store write they make: the price and what it buys are saved
// together or not at all.
class ShopPurchaseKillTest : public testsupport::AllOrNothingTest {
protected:
    // Loading needs engine time, so two seconds run before the result is read. The existence of
    // the FashionManager is the sign that the level came up.
    bool OpenFashion() {
        GM()->CurrentMinigamePlaying = LEVEL_NAME::LVL_FASHION_MAGIC;
        GM()->LoadAddressbleLevel(static_cast<int>(LEVEL_NAME::LVL_FASHION_MAGIC));
        RunSeconds(2.0);
        return FashionManager::Instance() != nullptr;
    }
    // Gives the first match, or null when there is none, so callers test the result before using
    // it.
    template <typename T>
    T* Find() {
        auto found = E().FindObjectsOfType<T>(true);
        return found.empty() ? nullptr : found.front();
    }
    // Built anew on each call over the engine E() gives at that moment, so no driver is kept that
    // could go stale.
    engine::UiDriver D() { return engine::UiDriver(E()); }
};

TEST_F(ShopPurchaseKillTest, AWardrobeItemIsPaidAndOwnedTogether) {
    const std::string top = "FashionCanvas/ShopController/ShopCharacter/";
    ExpectAllOrNothing({"wardrobe top",
                        [&] {
                            if (!OpenFashion() || !D().Click("FashionCanvas/UILobbyLOR/BtnDressUp"))
                                return false;
                            RunSeconds(1.0);
                            Store()->SetStar(5);
                            // The click result is held back until 0.6 seconds have run, so that
                            // the tab's contents are in place before the buying step looks for an
                            // item in them.
                            bool tab = D().Click(top + "Tabs/Tab_(top)/Button");
                            RunSeconds(0.6);
                            return tab;
                        },
                        [&] {
                            // The item's index returns in the key list: Item 1 of the top tab is
                            // recorded under the key ending in top1.
                            bool pressed = D().Click(top + "Contents/Content_(top)/Viewport/Content/Item 1");
                            RunSeconds(0.3);
                            return pressed;
                        },
                        {"_STAR_AMOUNT", "TotalStampSpend", "FemaleFashionMagic_TypeUnlocktop1"}});
}

TEST_F(ShopPurchaseKillTest, TheSpecialBundleIsPaidInOneStep) {
    ExpectAllOrNothing({"special bundle",
                        [&] {
                            if (!OpenFashion()) return false;
                            auto* lor = LeftOrRight::LevelManagerLOR::Instance();
                            auto* choice = Find<LeftOrRight::UIInGameLOR>();
                            if (!lor || !choice) return false;
                            lor->SetGameModeLOR(LeftOrRight::GameModeLOR::Battle);
                            choice->Show(true, true);
                            RunSeconds(2.0);
                            Store()->SetStar(400);
                            choice->OnClickSpecialBundle();
                            // Setup succeeds only with the bundle panel present and open. The
                            // buying step depends on this, since it uses specialBundle without
                            // testing it again.
                            return choice->specialBundle && choice->specialBundle->IsShow();
                        },
                        [&] {
                            auto* choice = Find<LeftOrRight::UIInGameLOR>();
                            if (!choice) return false;
                            choice->specialBundle->OnClickUnlockCoin();
                            RunSeconds(0.5);
                            return true;
                        },
                        {"_STAR_AMOUNT", "TotalStampSpend"}});
}

TEST_F(ShopPurchaseKillTest, ASkinBoughtWithGoldIsPaidAndOwnedTogether) {
    // The core skin shop placed on the master scene with a small hair catalogue.
    static DataShopSkin catalogue;
    // The shop is given plain pointers to the catalogue and to this data, so both are static and
    // outlive the closures and the shop.
    static UI::Shop::PlayerDataSkin data;
    // Declared outside the closures because setup fills it and the buying step presses a button
    // inside it.
    engine::Ref<UI::Shop::ShopCharacter> shop;
    ExpectAllOrNothing(
        {"skin shop",
         [&] {
             // The catalogue is static, so it is emptied first. Otherwise a second setup would
             // append two more Hair entries to the two already there.
             catalogue = DataShopSkin();
             for (int i = 0; i < 2; ++i) {
                 DataShop s;
                 s.idSkin = i;
                 // Skin 0 needs no unlocking and is marked as owned further down; skin 1 costs 100
                 // coins and is the one bought.
                 s.typeUnlock = i == 0 ? TypeUnlockSkin::NONE : TypeUnlockSkin::COIN;
                 s.numberCoinUnlock = 100;
                 catalogue.dataShop[TypeEquipment::Hair].push_back(s);
             }
             catalogue.dataShop[TypeEquipment::Ball] =
                 DataShopSkin::Default().GetDataShop(TypeEquipment::Ball);
             engine::SceneObject* canvas =
                 engine::UiFactory::CreateCanvas(*E().scenes().GetSceneAt(0), "SkinCanvas", 30);
             shop = UI::Shop::BuildSkinShop(canvas);
             shop->dataShopSkin = &catalogue;
             Store()->SetUnlockSkin(TypeEquipment::Hair, 0);
             shop->Configure(&data, &UI::Shop::SkinShopTextures());
             shop->Show(true, false);
             RunFrames(2);
             Profile* profile = GM()->GetProfile();
             // AddGold takes a difference, so this brings the balance to 150 from wherever it was:
             // 40 gold gets 110 more, 500 gold gets -350. That covers the price of 100 once, with
             // 50 left.
             profile->AddGold(150 - profile->GetGold());
             return true;
         },
         [&] {
             if (!shop) return false;
             // The first index picks skin 1, the one with a price, which matches the key ending in
             // Hair1. The call to at() throws if the shop built no Hair page, instead of quietly
             // adding an empty one.
             shop->shopContentsDictionary.at(TypeEquipment::Hair)->itemSkins[1]->listBtnBehavior[1]->Press();
             RunFrames(2);
             return true;
         },
         {PlayerDataManager::GoldKey, "DataTypeSkinHair1", "DataEquipSkinHair"}});
}

}  // namespace
