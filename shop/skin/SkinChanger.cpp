/*
 * Dresses the preview skeleton. A hair change swaps the skin on the current skeleton, while a ball
 * change goes through PutSkeleton, which replaces the skeleton data and so has to put a hair skin
 * on again. Change picks the path by slot, and ChangeGun and ChangeSkin drop ids out of range
 * before anything is touched.
 */
#include "shop/skin/SkinChanger.h"

#include <string>

#include "core/data/PlayerDataManager.h"
#include "core/ui/DataTextureSkin.h"
#include "engine/anim/AnimationState.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Log.h"

namespace Pelican {

std::string SkinChanger::SkinName(int idSkin) const {
    if (!DataTextureSkin || idSkin < 0 || idSkin >= static_cast<int>(DataTextureSkin->skinAssets.size()))
        return {};
    return DataTextureSkin->skinAssets[static_cast<size_t>(idSkin)];
}

void SkinChanger::PutSkeleton(int idGun, const std::string& skin) {
    if (!skeletonAnimation || idGun < 0 || idGun >= static_cast<int>(gunSkeletons.size())) return;
    skeletonAnimation->skeletonDataAsset = gunSkeletons[static_cast<size_t>(idGun)];
    skeletonAnimation->ClearState();
    // Initialize(true) rebuilds the skeleton from the new data set, so the skin has to be set on
    // the skeleton fetched after it.
    skeletonAnimation->Initialize(true);
    if (engine::Skeleton* skeleton = skeletonAnimation->skeleton()) {
        if (!skin.empty()) skeleton->SetSkin(skin);
        skeleton->SetSlotsToSetupPose();
    }
    // The setup pose gave the slots the new skin's attachments; applying the state puts the
    // current animation back over that pose without waiting for the next update.
    if (engine::AnimationState* state = skeletonAnimation->state())
        if (engine::Skeleton* skeleton = skeletonAnimation->skeleton()) state->Apply(*skeleton);
}

void SkinChanger::InitLobby(int idGun, int idSkin) {
    PutSkeleton(idGun, SkinName(idSkin));
}

void SkinChanger::InitGun(int idGun) {
    PlayerDataManager* store = PlayerDataManager::Instance();
    // The skin comes from the saved equipped hair, not from one just tried on with InitSkin;
    // without player data index 0 is used.
    PutSkeleton(idGun, SkinName(store ? store->GetIdEquipSkin(TypeEquipment::Hair) : 0));
}

void SkinChanger::InitSkin(int idSkin) {
    if (!skeletonAnimation) return;
    engine::Skeleton* skeleton = skeletonAnimation->skeleton();
    if (!skeleton) return;
    skeleton->SetSkin(SkinName(idSkin));
    skeleton->SetSlotsToSetupPose();
    if (engine::AnimationState* state = skeletonAnimation->state()) state->Apply(*skeleton);
}

void SkinChanger::Change(TypeEquipment type, int id) {
    switch (type) {
        case TypeEquipment::Hair:
            ChangeSkin(id);
            return;
        case TypeEquipment::Ball:
            ChangeGun(id);
            return;
        default:
            engine::Log::Error("Failed to change skin: typeEquipment " + std::string(ToString(type)) +
                               " is neither Hair nor Ball");
    }
}

void SkinChanger::ChangeGun(int id) {
    if (id < 0 || id >= static_cast<int>(gunSkeletons.size())) return;
    InitGun(id);
}

void SkinChanger::ChangeSkin(int id) {
    if (!DataTextureSkin || id < 0 || id >= static_cast<int>(DataTextureSkin->skinAssets.size())) return;
    InitSkin(id);
}

}  // namespace Pelican
