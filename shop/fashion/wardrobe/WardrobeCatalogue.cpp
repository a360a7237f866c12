/*
 * Makes up the wardrobe's stock from index arithmetic and small colour tables. MakeDataShops
 * builds the catalogue on its first call and hands out the same one afterwards, while
 * MakePetSkeleton and PetRegionSprites make a new result per call. The three agree on pets only
 * because each runs through the same kinds and counts and forms its names with Name, so a change
 * to one pet loop must be made in all three.
 */
#include "shop/fashion/wardrobe/WardrobeCatalogue.h"

#include <memory>

#include "shop/fashion/CharacterView.h"
#include "shop/fashion/FashionContent.h"

namespace Pelican::Shop::WardrobeCatalogue {

namespace {

using Price = DataShops::DataItem::Price;
using Theme = DataShops::TypeThemeFashion;

constexpr Price kPrices[] = {Price::_1, Price::_2, Price::_3, Price::_5, Price::_8, Price::_10};

std::string Name(const std::string& prefix, int i) {
    return std::string(prefix).append("_").append(std::to_string(i));
}

// Item 0 and every sixth from 5 are free; the rest take stars (1, 3, 7, ...) or advertisements, two of them
// for 4 and 8.
DataShops::DataItem Record(int i, engine::SpriteRef icon) {
    DataShops::DataItem item;
    item.icon = std::move(icon);
    item.id = i;
    // Themes run from 1 to 9 and start over, so enum value 0 is not handed out here. Item 10 gets
    // theme 2 and, as 10 % 6 is 4, price _8; the price is set on free and advertisement items too.
    item.typeThemeFashion = static_cast<Theme>(1 + i % 9);
    item.PriceEnum = kPrices[i % 6];
    // The free test comes first because 5, 11, 17 and so on are odd and would otherwise cost
    // stars.
    if (i == 0 || i % 6 == 5) {
        item.typeUnlock = TypeUnlockItem::NONE;
    } else if (i % 2 == 1) {
        item.typeUnlock = TypeUnlockItem::COIN;
    } else {
        item.typeUnlock = TypeUnlockItem::VIDEO;
        item.videoUnlock = i % 4 == 0 ? 2 : 1;
    }
    return item;
}

// The index is taken modulo 9, this table's length: the nine cats get a colour each and the six
// dogs reuse the first six.
const engine::Color kPetColours[] = {{0.95f, 0.7f, 0.4f, 1},  {0.6f, 0.6f, 0.62f, 1},  {0.3f, 0.25f, 0.2f, 1},
                                     {0.98f, 0.95f, 0.9f, 1}, {0.95f, 0.55f, 0.2f, 1}, {0.85f, 0.8f, 0.6f, 1},
                                     {0.55f, 0.4f, 0.3f, 1},  {0.9f, 0.75f, 0.85f, 1}, {0.5f, 0.6f, 0.8f, 1}};

struct FurnitureLook {
    TypeFurniture kind;
    int count;
    engine::Color base;
};
const FurnitureLook kFurniture[] = {{TypeFurniture::bed, 5, {0.85f, 0.45f, 0.6f, 1}},
                                    {TypeFurniture::carpet, 4, {0.6f, 0.4f, 0.75f, 1}},
                                    {TypeFurniture::floor, 4, {0.75f, 0.6f, 0.45f, 1}},
                                    {TypeFurniture::wall, 5, {0.93f, 0.86f, 0.92f, 1}},
                                    {TypeFurniture::plant, 4, {0.35f, 0.7f, 0.4f, 1}},
                                    {TypeFurniture::window, 4, {0.6f, 0.8f, 0.95f, 1}},
                                    {TypeFurniture::decoration, 4, {0.95f, 0.8f, 0.35f, 1}}};

// f darkens in five steps from 1 to 0.48, while g adds up to 0.16 to red and half as much to blue.
// Bed 1 has f 0.87 and g 0.08, so its red is 0.85 * 0.87 + 0.08 = 0.8195. At item 5, f is back at
// 1 with g at 0.16, so a base red above 0.84 would pass 1; the counts in kFurniture stop before
// that.
engine::Color Shade(engine::Color c, int i) {
    float f = 1.0f - 0.13f * static_cast<float>(i % 5);
    float g = static_cast<float>(i % 3) * 0.08f;
    return {c.r * f + g, c.g * f, c.b * f + 0.5f * g, 1};
}

}  // namespace

namespace {

DataShopsRef BuildDataShops() {
    auto shops = std::make_shared<DataShops>();
    for (Gender gender : {Gender::Female, Gender::Male}) {
        std::string prefix = gender == Gender::Female ? "female" : "male";
        // Must be a reference: the slots below are stored into the catalogue itself through it.
        auto& map = gender == Gender::Female ? shops->dataFemale : shops->datasMale;
        for (TypeSkinFashion slot : AllSkinSlots()) {
            DataShops::DataItems items;
            items.pathFolderIcon = "icons/" + prefix + "/" + std::string(ToString(slot));
            for (int i = 0; i < FashionContent::ItemCount(slot); ++i) {
                std::string region = Name(prefix + "_" + std::string(ToString(slot)), i);
                // Skin tones are white icons tinted by the button with the tone colour.
                engine::Color colour = slot == TypeSkinFashion::skin
                                           ? engine::Color::white()
                                           : CharacterView::PlaceholderColour(region);
                items.dataItems.push_back(Record(i, FashionContent::Icon("icon_" + region, colour)));
            }
            map[slot] = std::move(items);
        }
    }
    for (TypeSkinPet kind : {TypeSkinPet::cat, TypeSkinPet::dog}) {
        DataShops::DataItems items;
        int count = kind == TypeSkinPet::cat ? kCatCount : kDogCount;
        for (int i = 0; i < count; ++i) {
            std::string name = Name(std::string(ToString(kind)), i);
            items.dataItems.push_back(
                Record(i, FashionContent::Icon("icon_pet_" + name, kPetColours[i % 9])));
        }
        shops->dataPet[kind] = std::move(items);
    }
    for (const FurnitureLook& look : kFurniture) {
        DataShops::DataItems items;
        for (int i = 0; i < look.count; ++i) {
            std::string name = Name("furniture_" + std::string(ToString(look.kind)), i);
            items.dataItems.push_back(Record(i, FashionContent::Icon(name, Shade(look.base, i))));
        }
        shops->dataFurnitures[look.kind] = std::move(items);
    }
    struct Bg {
        const char* id;
        TypeUnlockItem unlock;
        engine::Color colour;
    };
    const Bg backgrounds[] = {{"studio", TypeUnlockItem::NONE, {0.96f, 0.9f, 0.95f, 1}},
                              {"beach", TypeUnlockItem::VIDEO, {0.55f, 0.82f, 0.95f, 1}},
                              {"city", TypeUnlockItem::COIN, {0.45f, 0.45f, 0.6f, 1}},
                              {"garden", TypeUnlockItem::VIDEO, {0.6f, 0.85f, 0.55f, 1}},
                              {"stage", TypeUnlockItem::NONE, {0.35f, 0.2f, 0.45f, 1}}};
    for (const Bg& bg : backgrounds)
        shops->bgConfigs.push_back(
            {bg.id, FashionContent::Icon(std::string("bg_") + bg.id, bg.colour), bg.unlock});
    return shops;
}

}  // namespace

DataShopsRef MakeDataShops() {
    // A function-local static is built once, even if two threads arrive here together.
    static const DataShopsRef catalogue = BuildDataShops();
    return catalogue;
}

engine::SkeletonDataAsset MakePetSkeleton() {
    auto data = std::make_shared<engine::SkeletonData>("pet");
    data->width = 2.0f;
    data->height = 2.0f;
    data->AddBone("root");
    int body = data->AddSlot("body", 0, "body");
    // This skin gets no attachment, so wearing it leaves the body slot without a picture.
    data->AddSkin("none");
    for (TypeSkinPet kind : {TypeSkinPet::cat, TypeSkinPet::dog}) {
        int count = kind == TypeSkinPet::cat ? kCatCount : kDogCount;
        for (int i = 0; i < count; ++i) {
            std::string name = Name(std::string(ToString(kind)), i);
            // Skin cat/cat_0 hangs region cat_0 on the body slot; PetRegionSprites uses that same
            // region name as its key.
            data->AddSkin(std::string(ToString(kind)) + "/" + name)
                .SetAttachment(body, "body", {"body", name});
        }
    }
    data->AddAnimation("idle", 1.0f);
    return data;
}

std::map<std::string, engine::SpriteRef> PetRegionSprites() {
    std::map<std::string, engine::SpriteRef> sprites;
    for (TypeSkinPet kind : {TypeSkinPet::cat, TypeSkinPet::dog}) {
        int count = kind == TypeSkinPet::cat ? kCatCount : kDogCount;
        for (int i = 0; i < count; ++i) {
            std::string name = Name(std::string(ToString(kind)), i);
            // The key is the bare region name, while the icon's own name starts with pet_, apart
            // from the shop button's icon_pet_.
            sprites[name] = FashionContent::Icon("pet_" + name, kPetColours[i % 9]);
        }
    }
    return sprites;
}

}  // namespace Pelican::Shop::WardrobeCatalogue
