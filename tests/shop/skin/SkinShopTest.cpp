/*
 * Drives the core skin shop on the master scene and checks what reaches the save data, the item
 * buttons and the worn skeleton. SetUp builds the shop over a small catalogue, and the tests then
 * press item buttons or call the shop's methods directly. A purchase travels from the item to the
 * profile and the store, then to the skin changer, so the tests look at each end of that path.
 * Item buttons follow the store only once the layout is reloaded, which is why some checks expect
 * the old button first.
 */
#include <gtest/gtest.h>

#include "core/data/PlayerDataManager.h"
#include "core/data/Profile.h"
#include "core/game/GameManager.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "shop/skin/DataShopSkin.h"
#include "shop/skin/IDataSkin.h"
#include "shop/skin/ItemSkinShop.h"
#include "shop/skin/ShopCharacter.h"
#include "shop/skin/ShopContent.h"
#include "shop/skin/SkinChanger.h"
#include "shop/skin/SkinShopBuilder.h"
#include "tests/support/game/MasterSceneFixture.h"

namespace {

using namespace Pelican;
using Pelican::UI::Shop::ItemSkinShop;
using Pelican::UI::Shop::ShopContent;
using Pelican::UI::Shop::TypeButtonBehavior;

// The core skin shop configured on the master scene, with a small hair catalogue of seven skins.
class SkinShopTest : public testsupport::MasterSceneTest {
protected:
    // The catalogue is filled and assigned before Configure and Show, so the pages the tests read
    // are built from these seven hair skins. Skin 0 needs no unlocking and is marked as owned,
    // while skins 1 to 6 can each be had for 100 gold or three videos.
    void SetUp() override {
        MasterSceneTest::SetUp();
        LoadMaster();
        engine::SceneObject* canvas =
            engine::UiFactory::CreateCanvas(*E().scenes().GetSceneAt(0), "SkinCanvas", 30);
        shop = UI::Shop::BuildSkinShop(canvas);
        for (int i = 0; i < 7; ++i) {
            DataShop s;
            s.idSkin = i;
            s.typeUnlock = i == 0 ? TypeUnlockSkin::NONE : TypeUnlockSkin::COIN | TypeUnlockSkin::VIDEO;
            s.numberCoinUnlock = 100;
            s.numberVideoUnlock = 3;
            catalogue.dataShop[TypeEquipment::Hair].push_back(s);
        }
        catalogue.dataShop[TypeEquipment::Ball] = DataShopSkin::Default().GetDataShop(TypeEquipment::Ball);
        shop->dataShopSkin = &catalogue;
        Store()->SetUnlockSkin(TypeEquipment::Hair, 0);
        shop->Configure(&data, &UI::Shop::SkinShopTextures());
        shop->Show(true, false);
        RunFrames(2);
        hair = shop->shopContentsDictionary.at(TypeEquipment::Hair);
    }
    // The enum value doubles as the index into the button list, so the order of both must agree.
    bool Shown(ItemSkinShop* item, TypeButtonBehavior kind) {
        return item->listBtnBehavior[static_cast<size_t>(kind)]->gameObject()->activeSelf();
    }
    // Gives an empty string when there is no skeleton or no skin, so a missing look fails the
    // comparison instead of crashing.
    std::string WornHair() {
        engine::Skeleton* s = shop->SkinChanger()->skeletonAnimation->skeleton();
        return s && s->skin() ? s->skin()->name() : "";
    }

    // The shop is handed the addresses of the catalogue and the player data, so both are fixture
    // members and outlive SetUp.
    DataShopSkin catalogue;
    UI::Shop::PlayerDataSkin data;
    UI::Shop::ShopCharacter* shop = nullptr;
    ShopContent* hair = nullptr;
};

TEST_F(SkinShopTest, SevenSkinsFillTwoPagesOfSix) {
    ASSERT_EQ(hair->pages.size(), 2u);
    EXPECT_EQ(hair->pages[0]->name(), "Page_1");
    EXPECT_EQ(hair->pages[1]->name(), "Page_2");
    EXPECT_EQ(hair->pages[0]->children().front()->children().size(), 6u);
    EXPECT_EQ(hair->pages[1]->children().front()->children().size(), 1u);
    EXPECT_EQ(hair->itemSkins[6]->gameObject()->name(), "Item_6");
    EXPECT_EQ(hair->maxIndex, 1);
    // Page indices start at zero and a full page does not open the next one: 6 items end on page
    // 0, the 7th starts page 1, and the 13th starts page 2.
    struct Case {
        int items, page;
    } cases[] = {{1, 0}, {6, 0}, {7, 1}, {12, 1}, {13, 2}};
    for (const Case& c : cases) EXPECT_EQ(hair->GetPageIndex(c.items), c.page) << c.items;
}

TEST_F(SkinShopTest, GoldBuysASkinOrShowsTheNoticeAndKeepsTheGold) {
    ItemSkinShop* item = hair->itemSkins[1];
    EXPECT_TRUE(Shown(item, TypeButtonBehavior::UNLOCK_BY_COIN));
    EXPECT_TRUE(Shown(item, TypeButtonBehavior::UNLOCK_BY_VIDEO));
    EXPECT_EQ(item->txtVideo->text(), "0/3");
    EXPECT_EQ(item->txtCoin->text(), "100");

    Profile* profile = GM()->GetProfile();
    // Adds the difference, so the balance becomes exactly 99 whatever the profile started with:
    // one short of the price of 100.
    profile->AddGold(99 - profile->GetGold());
    item->listBtnBehavior[1]->Press();
    EXPECT_EQ(profile->GetGold(), 99);
    EXPECT_FALSE(Store()->GetUnlockSkin(TypeEquipment::Hair, 1));
    // The notice is moved under the item that was pressed, so its height below is measured from
    // that item.
    EXPECT_EQ(shop->notEnoughGold->gameObject()->parentObject(), item->gameObject());
    EXPECT_FLOAT_EQ(shop->notEnoughGold->color.a, 1.0f);
    RunSeconds(0.7);
    EXPECT_FLOAT_EQ(shop->notEnoughGold->color.a, 1.0f);  // it holds for 0.75 s before it fades
    RunSeconds(0.9);
    EXPECT_LT(shop->notEnoughGold->color.a, 0.05f);
    EXPECT_NEAR(shop->notEnoughGold->transform()->localPosition().y, 50.0f, 0.5f);  // risen over the item

    // The balance is now exactly the price, which shows that 100 is enough and that the whole
    // amount is taken.
    profile->AddGold(1);
    item->listBtnBehavior[1]->Press();
    EXPECT_EQ(profile->GetGold(), 0);
    EXPECT_TRUE(Store()->GetUnlockSkin(TypeEquipment::Hair, 1));
    EXPECT_EQ(Store()->GetIdEquipSkin(TypeEquipment::Hair), 1);
    EXPECT_EQ(WornHair(), "hair/hair_1");
    EXPECT_TRUE(Shown(item, TypeButtonBehavior::REMOVE));  // reloaded: worn

    // Taking it off stores -1 and offers it again to wear.
    item->listBtnBehavior[3]->Press();
    // The fallback is 0, so reading -1 proves that the value was really written.
    EXPECT_EQ(E().prefs().GetInt("DataEquipSkinHair", 0), -1);
    EXPECT_TRUE(Shown(item, TypeButtonBehavior::USE));
}

TEST_F(SkinShopTest, TheThirdVideoUnlocksTheSkinAndTheItemWaitsForTheReload) {
    ItemSkinShop* item = hair->itemSkins[2];
    // Calls the reward handler directly, so no advertisement has to load. The third call reaches
    // the skin's price of three videos, which unlocks and wears it.
    for (int i = 0; i < 3; ++i) item->OnRewardedVideo();
    EXPECT_EQ(Store()->GetVideoSkinCount(TypeEquipment::Hair, 2), 3);
    EXPECT_TRUE(Store()->GetUnlockSkin(TypeEquipment::Hair, 2));
    EXPECT_EQ(WornHair(), "hair/hair_2");
    EXPECT_TRUE(Shown(item, TypeButtonBehavior::UNLOCK_BY_VIDEO));
    shop->ReloadLayout(TypeEquipment::Hair);
    EXPECT_TRUE(Shown(item, TypeButtonBehavior::REMOVE));
}

TEST_F(SkinShopTest, OnlyHairAndBallChangeTheCharacterAndAMissingSlotIsAnEmptyList) {
    shop->SkinChanger()->Change(TypeEquipment::Ball, 3);
    EXPECT_EQ(shop->SkinChanger()->skeletonAnimation->skeletonDataAsset->name, "ball_3");
    shop->SkinChanger()->Change(TypeEquipment::Hair, 4);
    EXPECT_EQ(WornHair(), "hair/hair_4");
    // None of these three calls may alter the look: Hat is an unsupported slot, -1 names no hair
    // and 99 names no ball. The hair and ball set above must both survive them.
    shop->SkinChanger()->Change(TypeEquipment::Hat, 1);
    shop->SkinChanger()->Change(TypeEquipment::Hair, -1);
    shop->SkinChanger()->Change(TypeEquipment::Ball, 99);
    EXPECT_TRUE(log_.Contains("typeEquipment Hat is neither Hair nor Ball"));
    EXPECT_EQ(WornHair(), "hair/hair_4");
    EXPECT_EQ(shop->SkinChanger()->skeletonAnimation->skeletonDataAsset->name, "ball_3");

    EXPECT_TRUE(catalogue.GetDataShop(TypeEquipment::Flag).empty());
    EXPECT_TRUE(log_.Contains("Value of type Flag has not been assigned to DataShopSkin"));
}

}  // namespace
