#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "shop/fashion/FashionTypes.h"

namespace Pelican {

class DataClothes;

// One slot of an outfit: the item id, its colour (meaningful for hair and skin) and its icon. The
// catalogue is only used while the outfit is authored, to match icons and ids.
struct SkinData {
    TypeSkinFashion type = TypeSkinFashion::top;
    int id = 0;
    engine::Color color = engine::Color::white();
    engine::SpriteRef icon;
    Gender gender = Gender::Female;
    const DataClothes* _dataClothes = nullptr;

    void Setup(const DataClothes* dataClothes, Gender g) {
        _dataClothes = dataClothes;
        gender = g;
    }
    // The icon of (gender, slot, id) in the catalogue; a negative id has none.
    void LoadIconFromDataClothes();
    // Slot, id and gender of the catalogue entry whose icon this entry shows.
    void SynchronizeData();
};

// A complete outfit of one gender. Where a slot has several entries, the first wins.
class DataSkinSO {
public:
    Gender gender = Gender::Female;
    std::vector<SkinData> skins;

    // The item id of the slot; -1 (logged) on a gender mismatch or when the slot has no entry.
    int GetSkinId(Gender g, TypeSkinFashion slot) const;
    std::map<TypeSkinFashion, int> GetSkins(Gender g) const;
    // Only hair_back, hair_front and skin.
    std::map<TypeSkinFashion, engine::Color> GetSkinColor(Gender g) const;
    // Black (logged) for a slot other than the hair slots, a missing entry or a gender mismatch.
    engine::Color GetHairColor(Gender g, TypeSkinFashion slot) const;
};
using DataSkinRef = std::shared_ptr<DataSkinSO>;

struct DataItem {
    engine::SpriteRef icon;
    int id = 0;
};

// The icon catalogue of every wardrobe item of both genders.
class DataClothes {
public:
    std::map<TypeSkinFashion, std::vector<DataItem>> datasMale;
    std::map<TypeSkinFashion, std::vector<DataItem>> dataFemale;

    // The items of (gender, slot); an empty list (logged) for a slot the catalogue lacks.
    const std::vector<DataItem>& GetDataShop(Gender g, TypeSkinFashion slot) const;
    // The icon of the entry at that position; none (logged) past the list.
    engine::SpriteRef GetIcon(Gender g, TypeSkinFashion slot, int index) const;
    bool Contains(Gender g, TypeSkinFashion slot) const;
    // The first entry of the gender whose icon is the sprite.
    bool TrySynchronizeData(TypeSkinFashion& slot, int& id, Gender g, const engine::SpriteRef& icon) const;
    // The same over the male items first, then the female ones, giving the gender too.
    bool TrySynchronizeData(TypeSkinFashion& slot, int& id, Gender* g, const engine::SpriteRef& icon) const;
    void ClearData() {
        datasMale.clear();
        dataFemale.clear();
    }
};
using DataClothesRef = std::shared_ptr<DataClothes>;

}  // namespace Pelican
