/*
 * Answers lookups of cosmetic icons and skin records by slot and index, and builds the built-in
 * catalogue. GetIcon and GetInfo map a slot to one of the lists and read it through a shared
 * bounds check, so a bad index and an unserved slot both end in std::out_of_range. Default fills
 * one catalogue on its first call and hands out that same object afterwards.
 */
#include "core/ui/DataTextureSkin.h"

#include "engine/core/Engine.h"
#include "engine/render/SpriteLibrary.h"

namespace Pelican {

namespace {

// Compares as signed int before the cast to size_t, so an id of -1 is rejected instead of wrapping
// to a huge index. With the eight built-in hair icons, id 7 is the last that passes and id 8
// throws "hairIcons index 8 is outside the catalogue". The result refers into the list and lives
// no longer than it.
template <typename T>
const T& At(const std::vector<T>& list, int id, const char* what) {
    if (id < 0 || id >= static_cast<int>(list.size()))
        throw std::out_of_range(std::string(what) + " index " + std::to_string(id) +
                                " is outside the catalogue");
    return list[static_cast<size_t>(id)];
}

// Being noreturn, it lets the default branches below end without a return value.
[[noreturn]] void BadSlot() {
    throw std::out_of_range("typeEquipment");
}

}  // namespace

engine::SpriteRef DataTextureSkin::GetIcon(TypeEquipment typeEquipment, int id) const {
    switch (typeEquipment) {
        case TypeEquipment::Mask:
            return At(maskIcons, id, "maskIcons");
        case TypeEquipment::Hat:
            return At(hatIcons, id, "hatIcons");
        case TypeEquipment::Hair:
            return At(hairIcons, id, "hairIcons");
        case TypeEquipment::Glasses:
            return At(glassesIcons, id, "glassesIcons");
        case TypeEquipment::Ball:
            return At(ballIcons, id, "ballIcons");
        case TypeEquipment::Flag:
            return At(flagIcons, id, "flagIcons");
        default:
            BadSlot();
    }
}

// Mask, hat, hair and flag share the hair records, so the same id gives the same record for all
// four. Ball has no SkinInfo list and throws; its looks are in arrBallVisuals.
const VintorSoccer::SkinInfo& DataTextureSkin::GetInfo(TypeEquipment typeEquipment, int id) const {
    switch (typeEquipment) {
        case TypeEquipment::Mask:
        case TypeEquipment::Hat:
        case TypeEquipment::Hair:
        case TypeEquipment::Flag:
            return At(arrHairInfo, id, "arrHairInfo");
        case TypeEquipment::Glasses:
            return At(arrGlassesInfo, id, "arrGlassesInfo");
        default:
            BadSlot();
    }
}

int DataTextureSkin::GetRandomSkinIndex(TypeEquipment typeEquipment) const {
    size_t n = typeEquipment == TypeEquipment::Ball ? arrBallVisuals.size() : arrHairInfo.size();
    // An empty list gives 0, as does a missing engine, so callers get 0 without any random draw.
    if (n == 0) return 0;
    engine::Engine* e = engine::Engine::Current();
    return e ? e->random().Range(0, static_cast<int>(n)) : 0;
}

const DataTextureSkin& DataTextureSkin::Default() {
    // A function-local static: the lambda runs once, on the first call, and the reference stays
    // valid until the program shuts down.
    static const DataTextureSkin data = [] {
        DataTextureSkin d;
        auto sprites = [](const char* prefix, int count) {
            std::vector<engine::SpriteRef> out;
            for (int i = 0; i < count; ++i)
                out.push_back(std::make_shared<engine::Sprite>(std::string(prefix) + std::to_string(i)));
            return out;
        };
        d.iconNoAds = std::make_shared<engine::Sprite>("icon_no_ads");
        d.iconCoin = std::make_shared<engine::Sprite>("icon_coin");
        d.arrCoinPack = sprites("icon_coin_pack_", 5);
        d.hairIcons = sprites("icon_hair_", 8);
        // The second field is true for even indices: hair_0, hair_2, hair_4 and hair_6.
        for (int i = 0; i < 8; ++i) d.arrHairInfo.push_back({"hair_" + std::to_string(i), i % 2 == 0});
        d.ballIcons = sprites("icon_ball_", 7);
        // The loop index is also cast to the trail type, so ball_3 gets the trail whose value is
        // 3; reordering that enum changes which ball has which trail.
        for (int i = 0; i < 7; ++i)
            d.arrBallVisuals.push_back({std::make_shared<engine::Sprite>("ball_" + std::to_string(i)),
                                        static_cast<VintorSoccer::TypeTrail>(i)});
        d.glassesIcons = sprites("icon_glasses_", 6);
        for (int i = 0; i < 6; ++i) d.arrGlassesInfo.push_back({"glasses_" + std::to_string(i), false});
        d.flagIcons = sprites("icon_flag_", 8);
        d.maskIcons = sprites("icon_mask_", 6);
        d.hatIcons = sprites("icon_hat_", 6);
        return d;
    }();
    return data;
}

}  // namespace Pelican
