/*
 * Plays through the pet, furniture and background shops by clicking buttons in the running
 * minigame, then compares what is shown with what is saved. Tests write ownership, stars or
 * equipped ids into the stores, open a shop and let engine time run so that animations and timers
 * can finish. Item ids, sprites and skin names are read back from the live scene objects. Saved
 * data has to be written before the step that makes a view read it, so the order of writes and
 * clicks matters.
 */
#include <gtest/gtest.h>

#include "core/data/PlayerDataManager.h"
#include "engine/anim/Skeleton.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/PageSnapper.h"
#include "engine/ui/UiDriver.h"
#include "shop/fashion/PlayerDataManagerFashion.h"
#include "shop/fashion/UIUnlockItem.h"
#include "shop/fashion/wardrobe/ContentFurnitureManager.h"
#include "shop/fashion/wardrobe/ContentPet.h"
#include "shop/fashion/wardrobe/Furniture.h"
#include "shop/fashion/wardrobe/ItemBG.h"
#include "shop/fashion/wardrobe/ItemPet.h"
#include "shop/fashion/wardrobe/PagePet.h"
#include "shop/fashion/wardrobe/Pet.h"
#include "shop/fashion/wardrobe/ShopBG.h"
#include "shop/fashion/wardrobe/ShopController.h"
#include "shop/fashion/wardrobe/ShopFurniture.h"
#include "shop/fashion/wardrobe/ShopPet.h"
#include "tests/shop/fashion/wardrobe/WardrobeFixture.h"

namespace {

using namespace wardrobetest;
using Pelican::TypeFurniture;
using Pelican::TypeSkinPet;
namespace Shop = Pelican::Shop;

class PetFurnitureTest : public WardrobeTest {
protected:
    engine::UiDriver D() { return engine::UiDriver(E()); }
    Pelican::PlayerDataManagerFashion* Data() { return Pelican::PlayerDataManagerFashion::Instance(); }
    // A failed ASSERT in this helper ends only the helper; the calling test goes on.
    void OpenWardrobe() {
        ASSERT_TRUE(D().Click("FashionCanvas/UILobbyLOR/BtnDressUp"));
        RunSeconds(1.0);
    }
    // Answers false without clicking when the unlock popup is hidden, so ASSERT_TRUE(Claim()) also
    // proves that the popup came up. The half second lets the claim take effect before the caller
    // looks.
    bool Claim() {
        if (!manager->uIUnlockItem->IsShow()) return false;
        bool ok = D().Click("FashionCanvas/UIUnlockItem/Panel/BtnClaim");
        RunSeconds(0.5);
        return ok;
    }
    // Takes the region name of the first entry in the skeleton's current skin, such as "cat_0" for
    // cat 0. No skin, or a skin without entries, gives an empty string.
    std::string ShownPetSkin() {
        const engine::Skin* skin = manager->ShopController->ShopPet()->pet->GetSkeleton()->skin();
        if (!skin || skin->entries().empty()) return "";
        return skin->entries().begin()->second.regionName;
    }
    static std::vector<int> Ids(const Shop::PagePet* page) {
        std::vector<int> ids;
        for (auto* item : page->items) ids.push_back(item->id);
        return ids;
    }
    const std::string kPets = "FashionCanvas/ShopController/ShopPet/";
};

TEST_F(PetFurnitureTest, PetsFillPagesOfWholeRowsWithTheEquippedFirstAndTheChosenKindShown) {
    // Owned cats come after the equipped one, newest first.
    Data()->SetDataUnlock("cat", 1);
    // 3 is both the later unlock and the higher id, so it comes before 1: the page starts 0, 3, 1
    // and the unowned ids follow in rising order.
    Data()->SetDataUnlock("cat", 3);
    OpenWardrobe();
    ASSERT_TRUE(D().Click("FashionCanvas/ShopController/BtnShopPet"));
    RunSeconds(1.0);
    auto* cats = E().Find(kPets + "Contents/Holder/Content_(cat)")->GetComponent<Shop::ContentPet>();
    ASSERT_EQ(cats->pages.size(), 2u);
    EXPECT_EQ(cats->pages[0]->gameObject()->name(), "Page 1");
    EXPECT_EQ(cats->pages[0]->ItemCounts(), 6);
    EXPECT_EQ(Ids(cats->pages[0]), (std::vector<int>{0, 3, 1, 2, 4, 5}));
    EXPECT_EQ(Ids(cats->pages[1]), (std::vector<int>{6, 7, 8}));
    EXPECT_EQ(ShownPetSkin(), "cat_0");
    ASSERT_TRUE(D().Click(kPets + "BtnNextPage"));
    RunSeconds(0.5);
    // Pages count from zero, so one press of the next button leads to 1.
    EXPECT_EQ(cats->GetComponent<engine::PageSnapper>()->currentPage(), 1);

    // Dog 2 takes one advertisement; a no-ads pass grants it at once.
    E().prefs().SetInt(Pelican::PlayerDataManager::NoAdsKey, 1);
    ASSERT_TRUE(D().Click(kPets + "Tabs/Tab_(dog)"));
    RunSeconds(0.5);
    ASSERT_TRUE(D().Click(kPets + "Contents/Holder/Content_(dog)/Viewport/Content/Page 1/Item 2"));
    RunSeconds(0.3);
    ASSERT_TRUE(Claim());
    EXPECT_EQ(ShownPetSkin(), "dog_2");
    EXPECT_EQ(Data()->GetEquipTypeSkinPet(), TypeSkinPet::dog);
    EXPECT_EQ(Data()->GetDataEquip("dog"), 2);
    // The cat keeps its equipped item, which is no longer the selected one.
    auto* cat0 = cats->pages[0]->items[0];
    // The cat was drawn before the dog was chosen, so UpdateUI works its state out again before
    // the checks.
    cat0->UpdateUI();
    EXPECT_EQ(cat0->currentTypeUnlock, Shop::TypeUnlockItem::NONE);
    EXPECT_FALSE(cat0->BG_selected->activeSelf());
}

TEST_F(PetFurnitureTest, ASavedPetBeyondItsSkinsShowsItemZero) {
    // The bad id is saved before the wardrobe opens, so the first display of the cat has to cope
    // with it.
    Data()->SetDataEquip("cat", 42);
    OpenWardrobe();
    ASSERT_TRUE(D().Click("FashionCanvas/ShopController/BtnShopPet"));
    RunSeconds(1.0);
    EXPECT_TRUE(log_.Contains("Failed to show pet cat: id 42 is out of range"));
    EXPECT_EQ(ShownPetSkin(), "cat_0");
}

TEST_F(PetFurnitureTest, FurnitureGoesIntoTheRoomWithOneEffectTimerPerKind) {
    Shop::Furniture* room = manager->ShopFurniture->furniture;
    // Reads the sprite at each call, so the same lambda serves before and after a purchase. at()
    // throws for a kind that the room lacks.
    auto shown = [&](TypeFurniture kind) { return room->furnitures.at(kind)->sprite(); };
    const auto& catalogue = *manager->ShopFurniture->ContentFurnitureManager()->DataShops();
    // First start: item 0 of every kind, owned.
    for (TypeFurniture kind : Shop::AllFurnitureKinds()) {
        EXPECT_EQ(shown(kind), catalogue.GetIcon(kind, 0)) << ToString(kind);
        EXPECT_TRUE(Data()->GetDataUnlock(ToString(kind), 0)) << ToString(kind);
    }
    ASSERT_TRUE(D().Click("FashionCanvas/UIMainFashion/BtnShopFurniture"));
    RunSeconds(1.0);
    const std::string bed = "FashionCanvas/ShopFurniture/Contents/Content_(bed)/Page 1/Item ";
    engine::SceneObject* vfx = room->GetVfx(TypeFurniture::bed);
    // Bed 0 is already in the room, so choosing it again starts no effect.
    ASSERT_TRUE(D().Click(bed + "0"));
    EXPECT_FALSE(vfx->activeSelf());

    // 7 stars pay for both beds: 7 - 2 = 5 after the first and 5 - 5 = 0 after the second.
    Store()->SetStar(7);
    ASSERT_TRUE(D().Click(bed + "1"));  // 2 stars
    auto spends = Events("spend");
    ASSERT_EQ(spends.size(), 1u);
    EXPECT_EQ(spends[0].params.value("position", ""), "LVL_DRESS_FASHION_item_house");
    EXPECT_EQ(shown(TypeFurniture::bed), catalogue.GetIcon(TypeFurniture::bed, 1));
    EXPECT_TRUE(vfx->activeSelf());
    RunSeconds(1.5);
    ASSERT_TRUE(D().Click(bed + "3"));  // 5 stars, within the effect's 2 s
    EXPECT_EQ(Store()->GetStar(), 0);
    // This is 2.5 s after the first purchase and 1 s after the second. The effect is still on, so
    // the second purchase restarted its 2 s; at 2.1 s after the second it is off.
    RunSeconds(1.0);
    EXPECT_TRUE(vfx->activeSelf());
    RunSeconds(1.1);
    EXPECT_FALSE(vfx->activeSelf());

    // Back to the lobby: the room shows what is saved; an id without a record clears its picture.
    Data()->SetDataEquip("carpet", 99);
    ASSERT_TRUE(D().Click("FashionCanvas/ShopFurniture/BtnBack"));
    RunSeconds(1.0);
    EXPECT_EQ(shown(TypeFurniture::bed), catalogue.GetIcon(TypeFurniture::bed, 3));
    EXPECT_EQ(shown(TypeFurniture::carpet), nullptr);
    EXPECT_TRUE(D().IsVisible("FashionCanvas/UILobbyLOR/BtnDressUp"));
    EXPECT_TRUE(D().IsVisible("Canvas/UIInGameNormal/BtnHome"));
}

TEST_F(PetFurnitureTest, BackgroundsUnlockWithOneAdvertisementUnderTheirOwnKey) {
    OpenWardrobe();
    ASSERT_TRUE(D().Click("FashionCanvas/ShopController/BtnShopPet"));
    // Goes straight from pets to backgrounds, with no RunSeconds between the two clicks.
    ASSERT_TRUE(D().Click("FashionCanvas/ShopController/BtnShopBG"));
    RunSeconds(1.0);
    Shop::ShopBG* photo = manager->ShopController->shopBG;
    ASSERT_EQ(photo->spawnedItems.size(), 5u);
    Shop::ItemBG* city = photo->spawnedItems[2];  // a ticket background: one advertisement, no stars
    EXPECT_EQ(city->PrefKey(), "FASHION_BG_city");
    EXPECT_TRUE(city->badgeTicket->activeSelf());
    EXPECT_EQ(photo->imageBG->sprite(), photo->spawnedItems[0]->GetSprite());

    E().prefs().SetInt(Pelican::PlayerDataManager::NoAdsKey, 1);
    // The 3 stars are there to show that the advertisement route takes none.
    Store()->SetStar(3);
    ASSERT_TRUE(D().Click("FashionCanvas/ShopController/ShopBG/Backgrounds/BG2"));
    RunSeconds(0.3);
    ASSERT_TRUE(Claim());
    EXPECT_EQ(E().prefs().GetInt("FASHION_BG_city", 0), 1);
    EXPECT_EQ(Store()->GetStar(), 3);
    EXPECT_FALSE(city->lockOverlay->activeSelf());
    EXPECT_EQ(photo->imageBG->sprite(), city->GetSprite());

    // A background without key or picture falls back to one shared key.
    Shop::ItemBG blank;
    EXPECT_EQ(blank.PrefKey(), "FASHION_BG_no_sprite");
}

}  // namespace
