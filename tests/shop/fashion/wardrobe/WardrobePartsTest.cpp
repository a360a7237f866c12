/*
 * Tests the wardrobe's pieces one at a time, on a bare canvas instead of the whole minigame: page
 * layout, item icons, the catalogue, tabs and sorting. Helpers make numbered records and simple
 * item buttons, and the tests wire a component's fields by hand before calling it. Gender,
 * ownership and equipped ids come from the fixture's shared data object, so they are set before
 * the call that reads them. Results are read straight from the components, for the most part with
 * no frame run.
 */
#include <gtest/gtest.h>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "shop/fashion/wardrobe/Content.h"
#include "shop/fashion/wardrobe/ContentManager.h"
#include "shop/fashion/wardrobe/DataShops.h"
#include "shop/fashion/wardrobe/Item.h"
#include "shop/fashion/wardrobe/ItemPet.h"
#include "shop/fashion/wardrobe/Page.h"
#include "shop/fashion/wardrobe/PagePet.h"
#include "shop/fashion/wardrobe/ShopExtention.h"
#include "shop/fashion/wardrobe/TabButton.h"
#include "shop/fashion/wardrobe/TabFurnitureToggle.h"
#include "shop/fashion/wardrobe/TabPetButton.h"
#include "tests/shop/fashion/FashionFixture.h"

namespace {

using namespace Pelican;
using Shop::DataShops;

class WardrobePartsTest : public fashiontest::FashionTest {
protected:
    // Made on first use and then shared, so a test's objects all hang under one canvas.
    engine::SceneObject* Canvas() {
        if (!canvas_) canvas_ = engine::UiFactory::CreateCanvas(*scene, "Canvas");
        return canvas_;
    }
    // Gives the item just an icon, the one part these tests read. It also serves as the page's
    // item factory, which receives the parent to build under.
    Shop::Item* NewItem(engine::SceneObject* parent) {
        engine::SceneObject* o = engine::UiFactory::AddPanel(parent, "Item");
        auto* item = o->AddComponent<Shop::Item>();
        item->iconItem =
            engine::UiFactory::AddImage(o, "Icon", engine::UiPlacement::Stretch(), engine::Color::white());
        return item;
    }
    // Ids run on from firstId, so Records(6, 10) gives 10 to 15; the other fields keep their
    // defaults.
    static std::vector<DataShops::DataItem> Records(int n, int firstId = 0) {
        std::vector<DataShops::DataItem> out(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i) out[static_cast<size_t>(i)].id = firstId + i;
        return out;
    }
    static std::vector<int> Ids(const std::vector<DataShops::DataItem>& records) {
        std::vector<int> ids;
        for (const auto& r : records) ids.push_back(r.id);
        return ids;
    }
    // The ids of a page's buttons in sibling order.
    template <typename T>
    static std::vector<int> SiblingIds(engine::SceneObject* page) {
        std::vector<int> ids;
        for (int i = 0; i < page->transform()->childCount(); ++i)
            if (auto* item = page->transform()->GetChild(i)->gameObject()->GetComponent<T>();
                item && item->gameObject()->activeSelf())
                ids.push_back(item->id);
        return ids;
    }
    engine::SceneObject* canvas_ = nullptr;
};

TEST_F(WardrobePartsTest, APageFitsItsFrameToTheVisibleButtons) {
    engine::SceneObject* frame =
        engine::UiFactory::AddPanel(Canvas(), "Frame", engine::UiPlacement::Center({0, 0}, {600, 100}));
    auto* page = frame->AddComponent<Shop::Page>();
    page->grid = frame->AddComponent<engine::GridLayoutGroup>();
    page->grid->cellSize = {100, 100};
    page->grid->spacing = {10, 20};
    page->grid->padding = {5, 5, 8, 12};
    page->grid->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    page->grid->constraintCount = 3;
    page->target = frame->GetComponent<engine::RectTransform>();
    page->itemPrefab = [this](engine::SceneObject* parent) { return NewItem(parent); };
    // The height is made of rows of 100, gaps of 20 between them and the padding of 8 + 12. 7
    // records in 3 columns need 3 rows: 300 + 40 + 20 = 360. 2 records need one row, 120, and 0
    // records still keep that one row.
    struct Case {
        int records, height, visible;
    } cases[] = {{7, 3 * 100 + 2 * 20 + 20, 7}, {2, 100 + 20, 2}, {0, 100 + 20, 0}};
    // The longest list comes first: it makes seven buttons, and the shorter lists then hide the
    // ones they don't need.
    for (const Case& c : cases) {
        page->SetItems(Records(c.records));
        EXPECT_FLOAT_EQ(page->target->rect().height, static_cast<float>(c.height)) << c.records;
        int active = 0;
        for (Shop::Item* item : page->items) active += item->gameObject()->activeSelf() ? 1 : 0;
        EXPECT_EQ(active, c.visible) << c.records;
        EXPECT_EQ(page->items.size(), 7u) << c.records;  // kept for reuse
    }
    // A flexible grid narrower than one cell still counts one column.
    page->grid->constraint = engine::GridLayoutGroup::Constraint::Flexible;
    page->target->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, 50);
    page->includePadding = false;
    // The width of 50 is less than the cell's 100, so there is one column and 3 items make 3 rows:
    // 300 + 40 = 340, now without the padding.
    page->RefreshHeight(3);
    EXPECT_FLOAT_EQ(page->target->rect().height, 3 * 100 + 2 * 20);
}

TEST_F(WardrobePartsTest, MouthIconsShrinkByGenderAndIdAndSkinIconsTakeTheirTone) {
    // The id alone doesn't decide: 14 stays full size for the female character but shrinks for the
    // male one, and 13 goes the other way round. One item is used throughout, so a full-size case
    // after a shrunken one also shows that the scale is set back.
    struct Case {
        Gender gender;
        int id;
        float scale;
    } cases[] = {{Gender::Female, 14, 1.0f}, {Gender::Female, 13, 0.55f}, {Gender::Female, 15, 0.55f},
                 {Gender::Male, 13, 1.0f},   {Gender::Male, 14, 0.55f},   {Gender::Female, 3, 1.0f}};
    Shop::Item* item = NewItem(Canvas());
    for (const Case& c : cases) {
        data->SetGender(c.gender);
        DataShops::DataItem record;
        record.id = c.id;
        item->SetData(record);
        item->SetType(TypeSkinFashion::mouth);
        EXPECT_FLOAT_EQ(item->iconItem->transform()->localScale().x, c.scale) << c.id;
    }
    DataShops::DataItem tone;
    tone.id = 9;
    // The type is set before the record, so SetData already knows that id 9 is a tone.
    item->SetType(TypeSkinFashion::skin);
    item->SetData(tone);
    // Ids past the end of the list wrap round: with four tones, for example, 9 % 4 picks index 1.
    EXPECT_EQ(item->iconItem->color, manager->colorSkins[9 % manager->colorSkins.size()]);
    // With an empty list the modulo would divide by zero, so the icon has to turn white instead,
    // even after it had a tone.
    manager->colorSkins.clear();
    item->SetData(tone);
    EXPECT_EQ(item->iconItem->color, engine::Color::white());
}

TEST_F(WardrobePartsTest, TheCatalogueAnswersAnEmptyListForWhatItLacks) {
    // No key is assigned yet, so each lookup meets a gap and answers with an empty list, unknown
    // or null.
    DataShops shops;
    EXPECT_TRUE(shops.GetDataShop(Gender::Female, TypeSkinFashion::top).empty());
    EXPECT_TRUE(log_.Contains("Value of type top has not been assigned to TypeSkinFashion"));
    EXPECT_TRUE(shops.GetDataShop(TypeSkinPet::dog).empty());
    EXPECT_TRUE(log_.Contains("Value of type dog has not been assigned to TypeSkinPet"));
    EXPECT_EQ(shops.GetTheme(Gender::Male, TypeSkinFashion::hat, 2), DataShops::TypeThemeFashion::unknown);
    EXPECT_EQ(shops.GetIcon(TypeFurniture::bed, 0), nullptr);
}

TEST_F(WardrobePartsTest, AuthoringFillsTheMissingKeysAndDefaultPricesWithoutTouchingTheRest) {
    DataShops shops;
    shops.datasMale[TypeSkinFashion::hat].dataItems = {{}, {}};
    shops.AutoInit();
    EXPECT_EQ(shops.datasMale.size(), 18u);
    EXPECT_EQ(shops.dataFemale.size(), 18u);
    EXPECT_EQ(shops.dataFurnitures.size(), 7u);
    EXPECT_EQ(shops.dataPet.size(), 2u);
    EXPECT_EQ(shops.datasMale[TypeSkinFashion::hat].dataItems.size(), 2u);  // kept
    EXPECT_TRUE(shops.Contains(TypeFurniture::decoration));
    EXPECT_FALSE(shops.Contains(static_cast<TypeFurniture>(3)));  // no kind 3

    using Price = DataShops::DataItem::Price;
    DataShops::DataItems& hats = shops.datasMale[TypeSkinFashion::hat];
    // The price table is looked up by the slot given first; a slot missing from it, as in the next
    // call, leaves the prices at 8.
    hats.InitDefautlCoin(TypeSkinFashion::hat, {{TypeSkinFashion::hat, Price::_8}});
    for (const auto& item : hats.dataItems) EXPECT_EQ(item.price(), 8);
    hats.InitDefautlCoin(TypeSkinFashion::hat, {{TypeSkinFashion::top, Price::_2}});  // no price for hats
    for (const auto& item : hats.dataItems) EXPECT_EQ(item.price(), 8);
    DataShops::DataItems pets{"", {{}}};
    pets.InitDefautlCoin(TypeSkinPet::dog, {{TypeSkinPet::dog, Price::_3}});
    DataShops::DataItems beds{"", {{}}};
    beds.InitDefautlCoin(TypeFurniture::bed, {{TypeFurniture::bed, Price::_10}});
    EXPECT_EQ(pets.dataItems[0].price(), 3);
    EXPECT_EQ(beds.dataItems[0].price(), 10);

    // Empties both clothes maps and leaves the pets. hats refers into datasMale, so it must not be
    // used from here on.
    shops.ClearData();
    EXPECT_TRUE(shops.datasMale.empty());
    EXPECT_TRUE(shops.dataFemale.empty());
    EXPECT_EQ(shops.dataPet.size(), 2u);
}

TEST_F(WardrobePartsTest, TabsShowTheirPictureForTheirState) {
    auto a = FashionContent::Icon("a", engine::Color::white());
    auto b = FashionContent::Icon("b", engine::Color::white());
    auto addImage = [&](const char* name) {
        return engine::UiFactory::AddImage(Canvas(), name, engine::UiPlacement::Center({0, 0}, {10, 10}), "");
    };
    engine::Image* petImage = addImage("Pet");
    auto* pet = petImage->gameObject()->AddComponent<Shop::TabPetButton>();
    pet->sprites = {a, b};
    pet->Show(true);
    // A chosen pet tab takes the second picture, while the furniture tab below takes the first for
    // the same Show(true).
    EXPECT_EQ(petImage->sprite(), b);
    engine::Image* furnitureImage = addImage("Furniture");
    auto* furniture = furnitureImage->gameObject()->AddComponent<Shop::TabFurnitureToggle>();
    furniture->sprites = {a, b};
    furniture->Show(true);
    EXPECT_EQ(furnitureImage->sprite(), a);

    // A clothes tab without pictures keeps its own and still shows that it is chosen.
    engine::Image* clothesImage = addImage("Clothes");
    // The tab's sprites stay unset, so Show logs the problem and then carries on with the star and
    // the backing.
    auto* clothes = clothesImage->gameObject()->AddComponent<Shop::TabButton>();
    clothes->pointStarChoose = addImage("Star")->gameObject();
    clothes->imageBGBackChoose = addImage("Backing");
    clothes->Show(true);
    EXPECT_TRUE(log_.Contains("Failed to change TabButtons' sprite"));
    EXPECT_EQ(clothesImage->sprite(), nullptr);
    EXPECT_TRUE(clothes->pointStarChoose->activeSelf());
    EXPECT_EQ(clothes->imageBGBackChoose->color,
              (engine::Color{207 / 255.0f, 186 / 255.0f, 245 / 255.0f, 1}));
    EXPECT_TRUE(log_.Contains("UpdateState: ON"));
    clothes->Show(false);
    EXPECT_TRUE(log_.Contains("UpdateState: OFF"));
    // The backing of an unchosen tab is white with an alpha of 0.01, so it all but vanishes.
    EXPECT_EQ(clothes->imageBGBackChoose->color, (engine::Color{1, 1, 1, 0.01f}));
    EXPECT_FALSE(clothes->pointStarChoose->activeSelf());
}

TEST_F(WardrobePartsTest, DestroyAllChildrenEmptiesTheListAtOnce) {
    engine::SceneObject* list = engine::UiFactory::AddPanel(Canvas(), "List");
    for (const char* name : {"a", "b", "c"}) engine::UiFactory::AddPanel(list, name);
    // No frame runs before the count, so the children have to leave the parent within the call,
    // and a refill in the same frame starts from an empty list.
    Shop::ShopExtention::DestroyAllChildren(list->transform());
    EXPECT_EQ(list->transform()->childCount(), 0);
}

TEST_F(WardrobePartsTest, ClothesAndPetsSortTheWornItemFirstThenOwnedNewestFirstThenTheRest) {
    // Clothes: the content's slot decides whose ownership counts.
    data->SetGender(Gender::Female);
    // 12 is worn, 11 and 14 are owned, and 13 is owned only as a bottom, which a list of tops
    // ignores. So 10 to 15 turn into 12, then 14 and 11, then 10, 13, 15.
    data->SetIdEquipSkin(Gender::Female, TypeSkinFashion::top, 12);
    data->SetUnlockSkin(Gender::Female, TypeSkinFashion::top, 11);
    data->SetUnlockSkin(Gender::Female, TypeSkinFashion::top, 14);
    data->SetUnlockSkin(Gender::Female, TypeSkinFashion::bottom, 13);
    engine::SceneObject* frame = engine::UiFactory::AddPanel(Canvas(), "Clothes");
    auto* content = frame->AddComponent<Shop::Content>();
    content->SetType(TypeSkinFashion::top);
    const std::vector<int> sorted{12, 14, 11, 10, 13, 15};
    EXPECT_EQ(Ids(content->GetSortedDataItem(Records(6, 10))), sorted);
    auto* page = frame->AddComponent<Shop::Page>();
    page->itemPrefab = [this](engine::SceneObject* parent) { return NewItem(parent); };
    page->SetItems(Records(8, 10));
    page->SetItems(Records(6, 10));  // two buttons stay hidden for reuse
    page->SetType(TypeSkinFashion::top);
    page->SortSibling();
    EXPECT_EQ(SiblingIds<Shop::Item>(frame), sorted);
    EXPECT_EQ(page->items.front()->id, 10) << "the button list keeps catalogue order";

    // Pets: the same order for the page's kind.
    data->SetDataEquip("dog", 3);
    data->SetDataUnlock("dog", 1);
    data->SetDataUnlock("dog", 4);
    data->SetDataUnlock("cat", 2);
    engine::SceneObject* petFrame = engine::UiFactory::AddPanel(Canvas(), "Pets");
    auto* pets = petFrame->AddComponent<Shop::PagePet>();
    pets->itemPrefab = [](engine::SceneObject* parent) {
        return engine::UiFactory::AddPanel(parent, "Item")->AddComponent<Shop::ItemPet>();
    };
    pets->SetItems(Records(6));
    pets->SetType(TypeSkinPet::dog);
    pets->SortSibling();
    EXPECT_EQ(SiblingIds<Shop::ItemPet>(petFrame), (std::vector<int>{3, 4, 1, 0, 2, 5}));
}

TEST_F(WardrobePartsTest, WithoutTheFashionDataTheClothesKeepCatalogueOrder) {
    engine::SceneObject* frame = engine::UiFactory::AddPanel(Canvas(), "Clothes");
    auto* content = frame->AddComponent<Shop::Content>();
    content->SetType(TypeSkinFashion::top);
    // With the data alive, 3 would come first; the rising order below therefore shows that nothing
    // was looked up.
    data->SetIdEquipSkin(Gender::Female, TypeSkinFashion::top, 3);
    E().Destroy(data->gameObject());
    // One frame lets the destruction go through, after which data no longer points at a live
    // object.
    RunFrames(1);
    ASSERT_EQ(Pelican::PlayerDataManagerFashion::Instance(), nullptr);
    EXPECT_EQ(Ids(content->GetSortedDataItem(Records(5))), (std::vector<int>{0, 1, 2, 3, 4}));
}

TEST_F(WardrobePartsTest, UpdateContentRefillsEveryContentWithTheCurrentSlotsList) {
    auto shops = std::make_shared<DataShops>();
    // Filled for the female character only, so the test counts on her being the current one.
    shops->dataFemale[TypeSkinFashion::top].dataItems = Records(2);
    shops->dataFemale[TypeSkinFashion::bottom].dataItems = Records(5, 20);
    engine::SceneObject* root = engine::UiFactory::AddPanel(Canvas(), "Contents");
    auto* contents = root->AddComponent<Shop::ContentManager>();
    contents->dataShops = shops;
    for (TypeSkinFashion slot : {TypeSkinFashion::top, TypeSkinFashion::bottom}) {
        engine::SceneObject* o = engine::UiFactory::AddPanel(root, std::string(ToString(slot)));
        auto* content = o->AddComponent<Shop::Content>();
        content->SetType(slot);
        content->pageOnly = o->AddComponent<Shop::Page>();
        content->pageOnly->itemPrefab = [this](engine::SceneObject* parent) { return NewItem(parent); };
        contents->contents.push_back(content);
    }
    // The manager's slot picks the list for both contents: the top content also gets the five
    // bottom records, ids 20 to 24, yet its page keeps the type top.
    contents->typeSkin = TypeSkinFashion::bottom;
    contents->UpdateContent();
    for (Shop::Content* content : contents->contents) {
        ASSERT_EQ(content->pageOnly->items.size(), 5u) << ToString(content->typeSkin);
        EXPECT_EQ(content->pageOnly->items[0]->id, 20);
        EXPECT_EQ(content->pageOnly->typeSkin, content->typeSkin) << "each keeps its own slot";
    }
}

}  // namespace
