#include <gtest/gtest.h>

#include "engine/scene/SceneObject.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "shop/fashion/wardrobe/DataShops.h"
#include "shop/fashion/wardrobe/Item.h"
#include "shop/fashion/wardrobe/Page.h"
#include "shop/fashion/wardrobe/TabButton.h"
#include "shop/fashion/wardrobe/TabFurnitureToggle.h"
#include "shop/fashion/wardrobe/TabPetButton.h"
#include "tests/shop/fashion/FashionFixture.h"

namespace {

using namespace Pelican;
using Shop::DataShops;

class WardrobePartsTest : public fashiontest::FashionTest {
protected:
    engine::SceneObject* Canvas() {
        if (!canvas_) canvas_ = engine::UiFactory::CreateCanvas(*scene, "Canvas");
        return canvas_;
    }
    Shop::Item* NewItem(engine::SceneObject* parent) {
        engine::SceneObject* o = engine::UiFactory::AddPanel(parent, "Item");
        auto* item = o->AddComponent<Shop::Item>();
        item->iconItem =
            engine::UiFactory::AddImage(o, "Icon", engine::UiPlacement::Stretch(), engine::Color::white());
        return item;
    }
    static std::vector<DataShops::DataItem> Records(int n) {
        std::vector<DataShops::DataItem> out(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i) out[static_cast<size_t>(i)].id = i;
        return out;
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
    struct Case {
        int records, height, visible;
    } cases[] = {{7, 3 * 100 + 2 * 20 + 20, 7}, {2, 100 + 20, 2}, {0, 100 + 20, 0}};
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
    page->RefreshHeight(3);
    EXPECT_FLOAT_EQ(page->target->rect().height, 3 * 100 + 2 * 20);
}

TEST_F(WardrobePartsTest, MouthIconsShrinkByGenderAndIdAndSkinIconsTakeTheirTone) {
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
    item->SetType(TypeSkinFashion::skin);
    item->SetData(tone);
    EXPECT_EQ(item->iconItem->color, manager->colorSkins[9 % manager->colorSkins.size()]);
    manager->colorSkins.clear();
    item->SetData(tone);
    EXPECT_EQ(item->iconItem->color, engine::Color::white());
}

TEST_F(WardrobePartsTest, TheCatalogueAnswersAnEmptyListForWhatItLacks) {
    DataShops shops;
    EXPECT_TRUE(shops.GetDataShop(Gender::Female, TypeSkinFashion::top).empty());
    EXPECT_TRUE(log_.Contains("Value of type top has not been assigned to TypeSkinFashion"));
    EXPECT_TRUE(shops.GetDataShop(TypeSkinPet::dog).empty());
    EXPECT_TRUE(log_.Contains("Value of type dog has not been assigned to TypeSkinPet"));
    EXPECT_EQ(shops.GetTheme(Gender::Male, TypeSkinFashion::hat, 2), DataShops::TypeThemeFashion::unknown);
    EXPECT_EQ(shops.GetIcon(TypeFurniture::bed, 0), nullptr);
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
    EXPECT_EQ(petImage->sprite(), b);
    engine::Image* furnitureImage = addImage("Furniture");
    auto* furniture = furnitureImage->gameObject()->AddComponent<Shop::TabFurnitureToggle>();
    furniture->sprites = {a, b};
    furniture->Show(true);
    EXPECT_EQ(furnitureImage->sprite(), a);

    // A clothes tab without pictures keeps its own and still shows that it is chosen.
    engine::Image* clothesImage = addImage("Clothes");
    auto* clothes = clothesImage->gameObject()->AddComponent<Shop::TabButton>();
    clothes->pointStarChoose = addImage("Star")->gameObject();
    clothes->Show(true);
    EXPECT_TRUE(log_.Contains("Failed to change TabButtons' sprite"));
    EXPECT_EQ(clothesImage->sprite(), nullptr);
    EXPECT_TRUE(clothes->pointStarChoose->activeSelf());
}

}  // namespace
