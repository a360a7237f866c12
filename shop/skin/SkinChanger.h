#pragma once

#include <vector>

#include "core/SharedEnums.h"
#include "engine/anim/SkeletonData.h"
#include "engine/scene/Component.h"

namespace engine {
class SkeletonAnimation;
}

namespace Pelican {

struct DataTextureSkin;

// Puts a core skin on a skeleton character: a hair style is a skin of the skeleton (by the catalogue's skin
// names), a ball is a whole skeleton (one data set per ball).
class SkinChanger : public engine::Component {
public:
    const Pelican::DataTextureSkin* DataTextureSkin = nullptr;
    engine::SkeletonAnimation* skeletonAnimation = nullptr;
    // The skeleton data set of each ball, by id (named after the catalogue's gunAssets).
    std::vector<engine::SkeletonDataAsset> gunSkeletons;

    void Init() {}
    void InitLobby(int idGun, int idSkin);
    void InitGun(int idGun);
    void InitSkin(int idSkin);
    // Hair and Ball only; another slot is logged and changes nothing.
    void Change(TypeEquipment type, int id);
    void ChangeGun(int id);
    void ChangeSkin(int id);

private:
    void PutSkeleton(int idGun, const std::string& skin);
    std::string SkinName(int idSkin) const;
};

}  // namespace Pelican
