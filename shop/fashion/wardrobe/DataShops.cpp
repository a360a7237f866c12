/*
 * Answers questions about the catalogue by looking up a kind or slot in one of four maps. The
 * GetDataShop overloads share Lookup, which logs a missing key and returns a shared empty list, so
 * callers always get a valid reference. The furniture icon and theme searches go to the maps
 * directly and stay quiet when nothing matches. The price and AutoInit methods fill the same maps
 * while the catalogue is being authored.
 */
#include "shop/fashion/wardrobe/DataShops.h"

#include <array>

#include "engine/core/Log.h"

namespace Pelican::Shop {

namespace {

const std::vector<DataShops::DataItem>& Empty() {
    // Static, so that the reference handed out outlives the call.
    static const std::vector<DataShops::DataItem> empty;
    return empty;
}

template <typename Key>
const std::vector<DataShops::DataItem>& Lookup(const std::map<Key, DataShops::DataItems>& map, Key key,
                                               const char* keyType) {
    // The reference returned points into the map. Adding other keys leaves it valid, but clearing
    // the map, as ClearData does for clothes, ends it.
    auto it = map.find(key);
    if (it != map.end()) return it->second.dataItems;
    engine::Log::Error("Value of type " + std::string(ToString(key)) + " has not been assigned to " +
                       keyType);
    return Empty();
}

}  // namespace

bool DataShops::Contains(Gender gender, TypeSkinFashion slot) const {
    // Tests for the key only: a slot with an empty list still counts as contained.
    return (gender == Gender::Female ? dataFemale : datasMale).count(slot) > 0;
}

const std::vector<DataShops::DataItem>& DataShops::GetDataShop(Gender gender, TypeSkinFashion slot) const {
    return Lookup(gender == Gender::Female ? dataFemale : datasMale, slot, "TypeSkinFashion");
}

const std::vector<DataShops::DataItem>& DataShops::GetDataShop(TypeSkinPet kind) const {
    return Lookup(dataPet, kind, "TypeSkinPet");
}

const std::vector<DataShops::DataItem>& DataShops::GetDataShop(TypeFurniture kind) const {
    return Lookup(dataFurnitures, kind, "TypeFurniture");
}

// Takes a list position, not an id: with 3 records, 0 to 2 give an icon while -1 and 3 give none.
// A missing slot logs an error through GetDataShop and then acts as an empty list.
engine::SpriteRef DataShops::GetIcon(Gender gender, TypeSkinFashion slot, int index) const {
    const auto& list = GetDataShop(gender, slot);
    return index >= 0 && index < static_cast<int>(list.size()) ? list[index].icon : nullptr;
}

engine::SpriteRef DataShops::GetIcon(TypeFurniture kind, int id) const {
    auto it = dataFurnitures.find(kind);
    if (it == dataFurnitures.end()) return nullptr;
    // Ids need not match list positions, so the list is searched; with duplicate ids the first
    // record wins.
    for (const DataItem& item : it->second.dataItems)
        if (item.id == id) return item.icon;
    return nullptr;
}

DataShops::TypeThemeFashion DataShops::GetTheme(Gender gender, TypeSkinFashion slot, int id) const {
    const auto& map = gender == Gender::Female ? dataFemale : datasMale;
    auto it = map.find(slot);
    if (it == map.end()) return TypeThemeFashion::unknown;
    for (const DataItem& item : it->second.dataItems)
        if (item.id == id) return item.typeThemeFashion;
    return TypeThemeFashion::unknown;
}

namespace {

template <typename Key>
void ApplyPrice(std::vector<DataShops::DataItem>& items, Key key,
                const std::map<Key, DataShops::DataItem::Price>& prices) {
    auto it = prices.find(key);
    if (it == prices.end()) return;
    // Overwrites the price of every record, whatever its unlock type: a table value of _5 makes
    // price() return 5 throughout the list.
    for (DataShops::DataItem& item : items) item.PriceEnum = it->second;
}

}  // namespace

void DataShops::DataItems::InitDefautlCoin(TypeSkinFashion key,
                                           const std::map<TypeSkinFashion, DataItem::Price>& prices) {
    ApplyPrice(dataItems, key, prices);
}

void DataShops::DataItems::InitDefautlCoin(TypeSkinPet key,
                                           const std::map<TypeSkinPet, DataItem::Price>& prices) {
    ApplyPrice(dataItems, key, prices);
}

void DataShops::DataItems::InitDefautlCoin(TypeFurniture key,
                                           const std::map<TypeFurniture, DataItem::Price>& prices) {
    ApplyPrice(dataItems, key, prices);
}

void DataShops::AutoInit() {
    // Walks the numeric values from 0 to wings inclusive, so wings must stay the last slot and the
    // values must have no gaps.
    for (int s = 0; s <= static_cast<int>(TypeSkinFashion::wings); ++s) {
        auto slot = static_cast<TypeSkinFashion>(s);
        // try_emplace leaves an existing list as it is, so running this on a partly filled
        // catalogue loses nothing.
        datasMale.try_emplace(slot);
        dataFemale.try_emplace(slot);
    }
    for (TypeFurniture kind : AllFurnitureKinds()) dataFurnitures.try_emplace(kind);
    for (int k = 0; k < kPetKindCount; ++k) dataPet.try_emplace(static_cast<TypeSkinPet>(k));
}

std::string_view ToString(DataShops::TypeThemeFashion theme) {
    // Indexed by the enum's value, so the order must match the enumerators, and a new theme needs
    // its name at the same position. Values outside 0 to 9 read as unknown.
    static constexpr std::array<std::string_view, 10> names = {
        "unknown", "student_life", "sporty",    "professional", "streetwear",
        "fantasy", "kpop",         "cyperpunk", "halloween",    "noel"};
    int i = static_cast<int>(theme);
    return i >= 0 && i < static_cast<int>(names.size()) ? names[i] : names[0];
}

const std::vector<TypeFurniture>& AllFurnitureKinds() {
    // Kept by hand: a kind left out here is skipped by AutoInit and by
    // Furniture::LoadAllFurnitures.
    static const std::vector<TypeFurniture> kinds = {
        TypeFurniture::bed,   TypeFurniture::carpet, TypeFurniture::floor,     TypeFurniture::wall,
        TypeFurniture::plant, TypeFurniture::window, TypeFurniture::decoration};
    return kinds;
}

}  // namespace Pelican::Shop
