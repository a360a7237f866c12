/*
 * Dresses the character through the clothes shop's own buttons and checks what a press does to the
 * stars, the saved data, the outfit and the analytics events. SetUp goes from the lobby into the
 * wardrobe; tests then open a slot with Tab, press an item with Press and, where an advertisement
 * is due, finish with Claim. Saved choices are read through Data() and the character's clothes
 * through Worn(), since the two are held apart and both have to change. Analytics records pile up
 * during a test, so later counts include earlier events.
 */
#include <gtest/gtest.h>

#include "core/data/PlayerDataManager.h"
#include "core/ui/UIGameWin.h"
#include "core/ui/UiController.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiDriver.h"
#include "shop/fashion/CharacterManager.h"
#include "shop/fashion/CharacterSkinChanger.h"
#include "shop/fashion/PlayerDataManagerFashion.h"
#include "shop/fashion/UIUnlockItem.h"
#include "shop/fashion/wardrobe/Item.h"
#include "shop/fashion/wardrobe/ShopCharacter.h"
#include "shop/fashion/wardrobe/ShopController.h"
#include "tests/shop/fashion/wardrobe/WardrobeFixture.h"

namespace {

using namespace wardrobetest;
using Pelican::Gender;
using Pelican::TypeSkinFashion;

// A plain char pointer, so it has to be wrapped in std::string before other text can be added with
// +. It ends in a slash, so a child path follows directly.
const char* kClothes = "FashionCanvas/ShopController/ShopCharacter/";

class ClothesTest : public WardrobeTest {
protected:
    // The base SetUp must come first: it loads the minigame and sets manager, from which shop is
    // taken.
    void SetUp() override {
        WardrobeTest::SetUp();
        ASSERT_TRUE(D().Click("FashionCanvas/UILobbyLOR/BtnDressUp"));
        RunSeconds(1.0);
        shop = manager->ShopController;
        ASSERT_TRUE(shop->IsShow());
    }
    // Waits 0.6 s after the click so that the content can change over before an item is looked
    // for. The slot is the text inside the brackets of the object names, as in Tab_(hair_front).
    void Tab(const std::string& slot) {
        ASSERT_TRUE(D().Click(std::string(kClothes) + "Tabs/Tab_(" + slot + ")/Button")) << slot;
        RunSeconds(0.6);
    }
    std::string ItemPath(const std::string& slot, int i) {
        return std::string(kClothes) + "Contents/Content_(" + slot + ")/Viewport/Content/Item " +
               std::to_string(i);
    }
    // Runs 0.3 s after the click and hands back whether the click landed, not whether the item was
    // bought. A test that looks at the very moment of the click uses D().Click with ItemPath
    // instead.
    bool Press(const std::string& slot, int i) {
        bool ok = D().Click(ItemPath(slot, i));
        RunSeconds(0.3);
        return ok;
    }
    Pelican::Shop::Item* ItemAt(const std::string& slot, int i) {
        engine::SceneObject* o = E().Find(ItemPath(slot, i));
        return o ? o->GetComponent<Pelican::Shop::Item>() : nullptr;
    }
    // Reads the slot's id from the character on show, not from saved data; -1 stands for an empty
    // slot.
    int Worn(TypeSkinFashion slot) {
        return shop->ShopCharacter()->character->skinChanger->FindItem(slot)->idActive;
    }
    engine::UiDriver D() { return engine::UiDriver(E()); }
    Pelican::PlayerDataManagerFashion* Data() { return Pelican::PlayerDataManagerFashion::Instance(); }
    bool Claim() {
        if (!manager->uIUnlockItem->IsShow()) return false;
        bool ok = D().Click("FashionCanvas/UIUnlockItem/Panel/BtnClaim");
        RunSeconds(0.5);
        return ok;
    }

    Pelican::Shop::ShopController* shop = nullptr;
};

TEST_F(ClothesTest, StarsBuyAnItemOrOpenTheStarShopAndAnOwnedItemIsWornAgainFree) {
    Tab("top");
    // Top 1 costs 2 stars.
    Store()->SetStar(1);
    ASSERT_TRUE(Press("top", 1));
    EXPECT_TRUE(Ui()->PopupShopStamp->IsShow());
    EXPECT_EQ(Store()->GetStar(), 1);
    EXPECT_FALSE(Data()->GetUnlockSkin(TypeSkinFashion::top, 1));
    EXPECT_TRUE(Events("spend").empty());
    // Puts the star shop away so that the second press starts from the clothes again.
    Ui()->PopupShopStamp->Show(false, false);
    RunSeconds(0.5);

    // Exactly the price: a balance equal to the cost is enough and leaves 0.
    Store()->SetStar(2);
    ASSERT_TRUE(Press("top", 1));
    EXPECT_EQ(Store()->GetStar(), 0);
    EXPECT_EQ(Store()->GetTotalStampSpend(), 2);
    auto spends = Events("spend");
    ASSERT_EQ(spends.size(), 1u);
    EXPECT_EQ(spends[0].params.value("position", ""), "LVL_DRESS_FASHION_item_dress_up");
    EXPECT_EQ(spends[0].params.value("volume", 0), 2);
    EXPECT_TRUE(Data()->GetUnlockSkin(TypeSkinFashion::top, 1));
    EXPECT_EQ(Worn(TypeSkinFashion::top), 1);
    EXPECT_TRUE(ItemAt("top", 1)->BG_selected->activeSelf());
    EXPECT_FALSE(ItemAt("top", 1)->objStampOrVideo->activeSelf());

    // Back to the default top, then the bought one again: no charge, no event.
    ASSERT_TRUE(Press("top", 0));
    EXPECT_EQ(Worn(TypeSkinFashion::top), 0);
    ASSERT_TRUE(Press("top", 1));
    EXPECT_EQ(Worn(TypeSkinFashion::top), 1);
    EXPECT_EQ(Store()->GetStar(), 0);
    EXPECT_EQ(Events("spend").size(), 1u);
}

TEST_F(ClothesTest, AdvertisedItemsCountEachClaimedAdAcrossRestartsAlsoUnderANoAdsPass) {
    // Top 4 needs two advertisements. A no-ads pass grants each one at once: the unlock popup opens and
    // its claim counts.
    E().prefs().SetInt(Pelican::PlayerDataManager::NoAdsKey, 1);
    Tab("top");
    ASSERT_TRUE(Press("top", 4));
    ASSERT_TRUE(Claim());
    // The count's key joins a prefix, the slot name and the id: "watched_video" + "top" + "4". At
    // 1 of 2 the item is neither owned nor worn.
    EXPECT_EQ(E().prefs().GetInt("watched_videotop4", 0), 1);
    EXPECT_FALSE(Data()->GetUnlockSkin(TypeSkinFashion::top, 4));
    EXPECT_EQ(ItemAt("top", 4)->txtBadge->text(), "AD 1/2");
    EXPECT_NE(Worn(TypeSkinFashion::top), 4);

    // The restarted app has new objects, so the minigame is opened again by hand and manager and
    // shop are fetched anew; the pointers from before belong to the old scene.
    RestartApp();
    StartApp();
    E().prefs().SetInt(Pelican::PlayerDataManager::NoAdsKey, 1);
    GM()->CurrentMinigamePlaying = LEVEL_NAME::LVL_FASHION_MAGIC;
    GM()->LoadAddressbleLevel(static_cast<int>(LEVEL_NAME::LVL_FASHION_MAGIC));
    RunSeconds(2.0);
    manager = Pelican::FashionManager::Instance();
    shop = manager->ShopController;
    ASSERT_TRUE(D().Click("FashionCanvas/UILobbyLOR/BtnDressUp"));
    RunSeconds(1.0);
    Tab("top");
    EXPECT_EQ(ItemAt("top", 4)->txtBadge->text(), "AD 1/2");
    ASSERT_TRUE(Press("top", 4));
    ASSERT_TRUE(Claim());
    // The stored 1 plus this claim makes 2 of 2, which unlocks the item and puts it on without
    // stars.
    EXPECT_EQ(E().prefs().GetInt("watched_videotop4", 0), 2);
    EXPECT_TRUE(Data()->GetUnlockSkin(TypeSkinFashion::top, 4));
    EXPECT_EQ(Worn(TypeSkinFashion::top), 4);
    EXPECT_EQ(Store()->GetStar(), 0);
}

TEST_F(ClothesTest, TopsBottomsAndFullBodyItemsKeepTheOutfitWhole) {
    Store()->SetStar(100);
    Tab("fullbody");
    ASSERT_TRUE(Press("fullbody", 1));
    EXPECT_EQ(Data()->GetIdEquipSkin(TypeSkinFashion::fullbody), 1);
    int defaultTop = Data()->GetDefaultEquipSkinId(Gender::Female, TypeSkinFashion::top);
    int defaultBottom = Data()->GetDefaultEquipSkinId(Gender::Female, TypeSkinFashion::bottom);
    // A dress does not leave top and bottom empty in the saved data: they go back to their
    // defaults beneath it.
    EXPECT_EQ(Data()->GetIdEquipSkin(TypeSkinFashion::top), defaultTop);
    EXPECT_EQ(Data()->GetIdEquipSkin(TypeSkinFashion::bottom), defaultBottom);
    EXPECT_EQ(Worn(TypeSkinFashion::fullbody), 1);

    // A top clears the dress and puts on the missing bottom.
    Data()->SetIdEquipSkin(TypeSkinFashion::bottom, -1);
    Tab("top");
    auto* fx = shop->ShopCharacter()->character->skinChanger->fxChangeClothes.at(TypeSkinFashion::top).get();
    ASSERT_NE(fx, nullptr);
    RunSeconds(1.0);  // the dress's sparkle has died down
    EXPECT_FALSE(fx->IsAlive());
    // Press would let 0.3 s go by before the effect is checked, so the click is made directly.
    ASSERT_TRUE(D().Click(ItemPath("top", 3)));
    EXPECT_TRUE(fx->gameObject()->activeSelf());  // the change sparkles at once
    EXPECT_TRUE(fx->isPlaying());
    RunSeconds(0.3);
    EXPECT_EQ(Data()->GetIdEquipSkin(TypeSkinFashion::fullbody), -1);
    EXPECT_EQ(Data()->GetIdEquipSkin(TypeSkinFashion::bottom), defaultBottom);
    EXPECT_EQ(Worn(TypeSkinFashion::fullbody), -1);
    EXPECT_EQ(Worn(TypeSkinFashion::top), 3);
}

TEST_F(ClothesTest, HairTabsSlideInThePaletteWhoseSwatchesTintTheChosenSlot) {
    Tab("hair_front");
    ASSERT_TRUE(D().IsVisible(std::string(kClothes) + "ColorPalette"));
    ASSERT_NE(shop->transformZoom, nullptr);
    RunSeconds(0.6);  // a face slot zooms the character view to twice its size
    EXPECT_FLOAT_EQ(shop->transformZoom->localScale().x, 2.0f);
    ASSERT_TRUE(D().Click(std::string(kClothes) + "ColorPalette/Color3"));
    engine::Color red{0.9f, 0.3f, 0.35f, 1};
    // The key starts with the gender and ends with the slot, so this colour belongs to the female
    // character's front hair. The check covers both the saved text and the colour on the
    // character.
    EXPECT_EQ(E().prefs().GetString("FemaleFashionMagic_CharacterSkinColorhair_front", ""),
              Pelican::ColorToText(red));
    EXPECT_EQ(shop->ShopCharacter()->character->skinChanger->FindItem(TypeSkinFashion::hair_front)->color,
              red);
    Tab("top");
    EXPECT_FALSE(E().Find(std::string(kClothes) + "ColorPalette"));
    RunSeconds(0.6);
    EXPECT_FLOAT_EQ(shop->transformZoom->localScale().x, 1.0f);
}

TEST_F(ClothesTest, TheMaleCharacterLeavesTheFemaleOnlyTabs) {
    // Slots that the male character lacks lead to another: fullbody to top, wings and earring to
    // accessories_face. Shoes exist for both and stay chosen.
    struct Case {
        const char* tab;
        TypeSkinFashion shown;
    } cases[] = {{"fullbody", TypeSkinFashion::top},
                 {"wings", TypeSkinFashion::accessories_face},
                 {"earring", TypeSkinFashion::accessories_face},
                 {"shoes", TypeSkinFashion::shoes}};
    auto* clothes = shop->ShopCharacter();
    for (const Case& c : cases) {
        // The case before ended on the male character, so the toggle goes back on, which means
        // female, before the tab is opened.
        clothes->toggleGender->setIsOn(true);
        RunSeconds(0.5);
        Tab(c.tab);
        ASSERT_TRUE(D().Click(std::string(kClothes) + "ToggleGender"));
        RunSeconds(0.6);
        EXPECT_EQ(Data()->GetGender(), Gender::Male) << c.tab;
        EXPECT_EQ(clothes->typeSkin, c.shown) << c.tab;
        EXPECT_TRUE(
            E().Find(std::string(kClothes) + "Contents/Content_(" + std::string(ToString(c.shown)) + ")"))
            << c.tab;
        EXPECT_FALSE(E().Find(std::string(kClothes) + "Tabs/Tab_(fullbody)")) << c.tab;
    }
}

TEST_F(ClothesTest, ClosingReportsTheWornItemsThatAreNotDefaultsAndQuitsTheLevel) {
    Store()->SetStar(100);
    Tab("top");
    ASSERT_TRUE(Press("top", 1));
    Tab("wings");
    ASSERT_TRUE(Press("wings", 1));
    ASSERT_TRUE(D().Click("FashionCanvas/ShopController/BtnBack"));
    RunSeconds(1.0);
    std::vector<std::string> items;
    for (const Event& e : Events("corvid_spend_item")) items.push_back(e.params.value("item_id", ""));
    // Only slots that differ from the default are listed, each as slot name, underscore and id.
    EXPECT_EQ(items, (std::vector<std::string>{"top_1", "wings_1"}));
    ASSERT_FALSE(Events("corvid_spend_item").empty());
    EXPECT_EQ(Events("corvid_spend_item")[0].params.value("position", ""), "sporty");
    auto quits = Events("corvid_level_lose");
    ASSERT_EQ(quits.size(), 1u);
    EXPECT_EQ(quits[0].params.value("mode_play", ""), "lvl_fashion_magic_dress_up");
    EXPECT_EQ(quits[0].params.value("reason", ""), "quit");
    EXPECT_EQ(quits[0].params.value("option_2", ""), "female");
    EXPECT_TRUE(D().IsVisible("FashionCanvas/UILobbyLOR/BtnDressUp"));

    // The male character wears the saved wings and dress too, but never reports them; a reset reports none.
    Data()->SetIdEquipSkin(Gender::Male, TypeSkinFashion::fullbody, 1);
    Data()->SetIdEquipSkin(Gender::Male, TypeSkinFashion::wings, 1);
    ASSERT_TRUE(D().Click("FashionCanvas/UILobbyLOR/BtnDressUp"));
    RunSeconds(1.0);
    ASSERT_TRUE(D().Click(std::string(kClothes) + "ToggleGender"));
    RunSeconds(0.6);
    ASSERT_TRUE(D().Click("FashionCanvas/ShopController/BtnBack"));
    RunSeconds(1.0);
    // Still the two from the first visit, since Events returns everything recorded so far.
    EXPECT_EQ(Events("corvid_spend_item").size(), 2u);
    ASSERT_FALSE(Events("corvid_level_lose").empty());
    EXPECT_EQ(Events("corvid_level_lose").back().params.value("option_2", ""), "male");

    ASSERT_TRUE(D().Click("FashionCanvas/UILobbyLOR/BtnDressUp"));
    RunSeconds(1.0);
    Tab("top");
    ASSERT_TRUE(Press("top", 1));
    ASSERT_TRUE(D().Click("FashionCanvas/ShopController/BtnReset"));
    RunSeconds(0.5);
    ASSERT_TRUE(D().Click("FashionCanvas/ShopController/BtnBack"));
    RunSeconds(1.0);
    EXPECT_EQ(Events("corvid_spend_item").size(), 2u);
}

TEST_F(ClothesTest, FinishingThePhotoReportsTheWholeOutfitRaisesTheLevelAndWins) {
    ASSERT_TRUE(D().Click("FashionCanvas/ShopController/BtnShopBG"));
    RunSeconds(1.0);
    ASSERT_TRUE(D().Click("FashionCanvas/ShopController/ShopBG/BtnDownload"));
    // Every worn slot of the female character, defaults included.
    int worn = 0;
    // An id of -1, or one past the end of the slot's items, counts as nothing worn; the remaining
    // slots should give one event each.
    for (const auto& [slot, item] : shop->ShopCharacter()->character->skinChanger->skins())
        if (item->idActive >= 0 && item->idActive < static_cast<int>(item->items.size())) ++worn;
    EXPECT_EQ(static_cast<int>(Events("corvid_spend_item").size()), worn);
    EXPECT_FALSE(D().IsVisible("FashionCanvas/ShopController/ShopBG/Backgrounds"));
    // The win comes between 1.3 and 1.7 s after the button: neither popup nor level moves before
    // it.
    RunSeconds(1.3);
    EXPECT_FALSE(manager->UIGameWin->IsShow());
    EXPECT_EQ(Data()->GetLevelDressUp(), 0);
    RunSeconds(0.4);
    EXPECT_TRUE(manager->UIGameWin->IsShow());
    EXPECT_EQ(Data()->GetLevelDressUp(), 1);
    auto wins = Events("corvid_level_win");
    ASSERT_EQ(wins.size(), 1u);
    // The event carries the raised level, 1, not the 0 that held before the win.
    EXPECT_EQ(wins[0].params.value("level", 0), 1);
    EXPECT_EQ(wins[0].params.value("mode_play", ""), "lvl_fashion_magic_dress_up");
}

}  // namespace
