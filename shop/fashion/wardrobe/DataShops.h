#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Sprite.h"
#include "shop/fashion/FashionTypes.h"

namespace Pelican::Shop {

// How a wardrobe item is obtained: stars, advertisements, or nothing (free or already owned).
enum class TypeUnlockItem { COIN = 0, VIDEO = 1, NONE = 2 };
// The level lock of an item button.
enum class ItemState { LOCKED = 0, UNLOCKED = 1 };

// One photo background: its key, picture and how it unlocks.
struct BGItemConfig {
    std::string id;
    engine::SpriteRef sprite;
    TypeUnlockItem typeUnlock = TypeUnlockItem::NONE;
};

// The wardrobe catalogue: clothes per gender and slot, pets per kind, furniture per kind, and the photo
// backgrounds. Read-only while the game runs.
class DataShops {
public:
    enum class TypeThemeFashion {
        unknown = 0,
        student_life = 1,
        sporty = 2,
        professional = 3,
        streetwear = 4,
        fantasy = 5,
        kpop = 6,
        cyperpunk = 7,
        halloween = 8,
        noel = 9,
    };

    struct DataItem {
        // The six prices in stars.
        enum class Price { _1 = 1, _2 = 2, _3 = 3, _5 = 5, _8 = 8, _10 = 10 };
        static constexpr int maxVideo = 5;
        static constexpr int maxCoin = 10000;
        static constexpr int maxLevel = 100;

        engine::SpriteRef icon;
        TypeUnlockItem typeUnlock = TypeUnlockItem::COIN;
        int levelUnlock = 0;
        Price PriceEnum = Price::_1;
        int videoUnlock = 1;
        // The index the skin changer, the pet view and the saved data use.
        int id = 0;
        TypeThemeFashion typeThemeFashion = TypeThemeFashion::unknown;

        int price() const { return static_cast<int>(PriceEnum); }
    };
    struct DataItems {
        std::string pathFolderIcon;
        std::vector<DataItem> dataItems;

        // Authoring: every record takes the table's price for the key; without the key nothing changes.
        void InitDefautlCoin(TypeSkinFashion key, const std::map<TypeSkinFashion, DataItem::Price>& prices);
        void InitDefautlCoin(TypeSkinPet key, const std::map<TypeSkinPet, DataItem::Price>& prices);
        void InitDefautlCoin(TypeFurniture key, const std::map<TypeFurniture, DataItem::Price>& prices);
        // Authoring: nothing to prepare in one list.
        void AutoInit() {}
    };

    std::map<TypeSkinFashion, DataItems> datasMale;
    std::map<TypeSkinFashion, DataItems> dataFemale;
    std::map<TypeSkinPet, DataItems> dataPet;
    std::map<TypeFurniture, DataItems> dataFurnitures;
    std::vector<BGItemConfig> bgConfigs;

    bool Contains(Gender gender, TypeSkinFashion slot) const;
    bool Contains(TypeSkinPet kind) const { return dataPet.count(kind) > 0; }
    bool Contains(TypeFurniture kind) const { return dataFurnitures.count(kind) > 0; }
    // The records of the key; a key the catalogue lacks logs an error and answers an empty list.
    const std::vector<DataItem>& GetDataShop(Gender gender, TypeSkinFashion slot) const;
    const std::vector<DataItem>& GetDataShop(TypeSkinPet kind) const;
    const std::vector<DataItem>& GetDataShop(TypeFurniture kind) const;
    // The icon of the record at that list position (none past the list).
    engine::SpriteRef GetIcon(Gender gender, TypeSkinFashion slot, int index) const;
    // The icon of the first record with that id (none when no record has it).
    engine::SpriteRef GetIcon(TypeFurniture kind, int id) const;
    // The style theme of the clothes record with that id; unknown when there is none.
    TypeThemeFashion GetTheme(Gender gender, TypeSkinFashion slot, int id) const;

    // Authoring: an empty list for every clothes slot of both genders, furniture kind and pet kind the
    // catalogue lacks.
    void AutoInit();
    // Authoring: empties the clothes of both genders.
    void ClearData() {
        datasMale.clear();
        dataFemale.clear();
    }
};
using DataShopsRef = std::shared_ptr<DataShops>;

std::string_view ToString(DataShops::TypeThemeFashion theme);

// Every furniture kind in value order.
const std::vector<TypeFurniture>& AllFurnitureKinds();

}  // namespace Pelican::Shop
