/*
 * Looks up outfit entries and matches them with an icon catalogue. DataSkinSO answers for its own
 * gender only and scans its entries in order, while DataClothes keeps one map of item lists per
 * gender. SkinData joins the two in both directions: LoadIconFromDataClothes goes from slot and id
 * to an icon, SynchronizeData from an icon back to slot, id and gender. Both need the catalogue
 * pointer that Setup stores, and without it they log an error and change nothing.
 */
#include "shop/fashion/DataSkinSO.h"

#include <string>

#include "engine/core/Log.h"

namespace Pelican {

using engine::Log;

int DataSkinSO::GetSkinId(Gender g, TypeSkinFashion slot) const {
    if (g != gender) {
        Log::Error("Failed to get skin id: " + std::string(ToString(g)) + " does not match");
        return -1;
    }
    for (const SkinData& s : skins)
        if (s.type == slot) return s.id;
    Log::Error("Failed to get skin id: " + std::string(ToString(slot)) + " has not been assigned to skins");
    return -1;
}

std::map<TypeSkinFashion, int> DataSkinSO::GetSkins(Gender g) const {
    std::map<TypeSkinFashion, int> out;
    if (g != gender) {
        Log::Error("Failed to get skins: gender " + std::string(ToString(g)) + " does not match");
        return out;
    }
    // emplace leaves an existing key alone, so the first entry of a slot wins here as it does in
    // GetSkinId.
    for (const SkinData& s : skins) out.emplace(s.type, s.id);
    return out;
}

std::map<TypeSkinFashion, engine::Color> DataSkinSO::GetSkinColor(Gender g) const {
    std::map<TypeSkinFashion, engine::Color> out;
    if (g != gender) {
        Log::Error("Failed to get skins: gender " + std::string(ToString(g)) + " does not match");
        return out;
    }
    for (const SkinData& s : skins)
        if (s.type == TypeSkinFashion::hair_back || s.type == TypeSkinFashion::hair_front ||
            s.type == TypeSkinFashion::skin)
            out.emplace(s.type, s.color);
    return out;
}

engine::Color DataSkinSO::GetHairColor(Gender g, TypeSkinFashion slot) const {
    if (g != gender) {
        Log::Error("Failed to get HairColor: gender " + std::string(ToString(g)) + " does not match");
        return engine::Color::black();
    }
    // The skin slot has a colour in GetSkinColor but is refused here, with the same log line as a
    // hair slot that has no entry.
    if (slot == TypeSkinFashion::hair_back || slot == TypeSkinFashion::hair_front)
        for (const SkinData& s : skins)
            if (s.type == slot) return s.color;
    Log::Error("Failed to get HairColor: TypeSkin " + std::string(ToString(slot)) + " does not match");
    return engine::Color::black();
}

const std::vector<DataItem>& DataClothes::GetDataShop(Gender g, TypeSkinFashion slot) const {
    // Static because a reference to it is returned and has to outlive the call.
    static const std::vector<DataItem> kEmpty;
    const auto& dict = g == Gender::Male ? datasMale : dataFemale;
    auto it = dict.find(slot);
    if (it == dict.end()) {
        Log::Error("Value of type " + std::string(ToString(slot)) +
                   " has not been assigned to TypeSkinFashion");
        return kEmpty;
    }
    return it->second;
}

engine::SpriteRef DataClothes::GetIcon(Gender g, TypeSkinFashion slot, int index) const {
    const auto& items = GetDataShop(g, slot);
    // index is a position in the list, not an item id: with three items, 0 to 2 are valid.
    if (index < 0 || index >= static_cast<int>(items.size())) {
        Log::Error("Failed to get icon: index " + std::to_string(index) + " is out of range(0, " +
                   std::to_string(items.size()) + ")");
        return nullptr;
    }
    return items[index].icon;
}

bool DataClothes::Contains(Gender g, TypeSkinFashion slot) const {
    const auto& dict = g == Gender::Male ? datasMale : dataFemale;
    return dict.count(slot) > 0;
}

bool DataClothes::TrySynchronizeData(TypeSkinFashion& slot, int& id, Gender g,
                                     const engine::SpriteRef& icon) const {
    if (g != Gender::Male && g != Gender::Female) return false;
    const auto& dict = g == Gender::Male ? datasMale : dataFemale;
    for (const auto& [s, items] : dict)
        for (const DataItem& item : items)
            if (item.icon == icon) {
                // Written only on a match, so a failed search leaves the caller's values as they
                // were.
                slot = s;
                id = item.id;
                return true;
            }
    return false;
}

bool DataClothes::TrySynchronizeData(TypeSkinFashion& slot, int& id, Gender* g,
                                     const engine::SpriteRef& icon) const {
    // An icon used for both genders resolves to Male, since the search stops at the first hit.
    for (Gender each : {Gender::Male, Gender::Female})
        if (TrySynchronizeData(slot, id, each, icon)) {
            if (g) *g = each;
            return true;
        }
    return false;
}

void SkinData::LoadIconFromDataClothes() {
    if (!_dataClothes) {
        Log::Error("Failed to load icon: _dataClothes is null");
        return;
    }
    if (id < 0) {
        Log::Warning("There will be no associated visual preset for the ID " + std::to_string(id) + ".");
        icon = nullptr;
        return;
    }
    // The id serves as the list position: id 3 fetches the slot's fourth item, so the lists have
    // to hold their items in id order from 0.
    icon = _dataClothes->GetIcon(gender, type, id);
}

void SkinData::SynchronizeData() {
    if (!_dataClothes) {
        Log::Error("Failed to load data: _dataClothes is null");
        return;
    }
    // The search writes to copies, and the entry takes over all three values together only after a
    // match.
    TypeSkinFashion slot = type;
    int found = id;
    Gender g = gender;
    if (!_dataClothes->TrySynchronizeData(slot, found, &g, icon)) return;
    type = slot;
    id = found;
    gender = g;
}

}  // namespace Pelican
