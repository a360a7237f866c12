#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/SharedEnums.h"
#include "core/data/SkinInfo.h"
#include "engine/render/Sprite.h"

namespace Pelican {

// The catalogue of cosmetic icons and skin records the player data store holds: icons per equipment slot,
// hair and glasses skins, ball looks, coin and pack icons. A slot a lookup does not serve throws
// std::out_of_range naming "typeEquipment".
struct DataTextureSkin {
    engine::SpriteRef iconNoAds;
    engine::SpriteRef iconCoin;
    std::vector<engine::SpriteRef> arrCoinPack;
    std::vector<engine::SpriteRef> hairIcons;
    std::vector<VintorSoccer::SkinInfo> arrHairInfo;
    std::vector<engine::SpriteRef> ballIcons;
    std::vector<VintorSoccer::BallSkinInfo> arrBallVisuals;
    std::vector<engine::SpriteRef> glassesIcons;
    std::vector<VintorSoccer::SkinInfo> arrGlassesInfo;
    std::vector<engine::SpriteRef> flagIcons;
    std::map<int, engine::SpriteRef> dictIapPackIcon;  // by IdPack value
    std::vector<std::string> skinAssets;
    std::vector<std::string> gunAssets;
    std::vector<engine::SpriteRef> maskIcons;
    std::vector<engine::SpriteRef> hatIcons;
    std::vector<std::string> pets;  // the wardrobe's pet records, by name

    engine::SpriteRef GetIcon(TypeEquipment typeEquipment, int id) const;
    const VintorSoccer::SkinInfo& GetInfo(TypeEquipment typeEquipment, int id) const;
    int GetRandomSkinIndex(TypeEquipment typeEquipment) const;
    const std::vector<VintorSoccer::SkinInfo>& ArrGlassesInfo() const { return arrGlassesInfo; }
    const std::vector<VintorSoccer::SkinInfo>& ArrHairInfo() const { return arrHairInfo; }
    const std::vector<VintorSoccer::BallSkinInfo>& ArrBallVisuals() const { return arrBallVisuals; }

    // The catalogue the app ships with (placeholder sprites by name).
    static const DataTextureSkin& Default();
};

}  // namespace Pelican
