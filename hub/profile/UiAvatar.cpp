/*
 * Draws the equipped avatar and frame and remembers which ids it drew. Update compares those ids
 * with the player data store and calls Init again when either differs, so an unchanged portrait
 * loads no sprites.
 */
#include "hub/profile/UiAvatar.h"

#include "core/data/PlayerDataManager.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Image.h"
#include "hub/avatar/D_Avatars.h"
#include "hub/avatar/D_Frames.h"

namespace Quillo::Minigame::UserLevel {

void UiAvatar::Init() {
    auto* store = Pelican::PlayerDataManager::Instance();
    int avatarId = store ? store->GetEquippedAvatar() : -1;
    int frameId = store ? store->GetEquippedFrames() : -1;
    // Recorded even when a catalogue or an image is null; otherwise Update would see a difference
    // and run Init again on each frame.
    shown_ = true;
    shownAvatar_ = avatarId;
    shownFrame_ = frameId;
    if (dataAvatars) {
        if (imgAvatar) imgAvatar->setSprite(engine::SpriteLibrary::Load(dataAvatars->GetIcon(avatarId)));
        if (imgBgAvatar)
            imgBgAvatar->setSprite(engine::SpriteLibrary::Load(dataAvatars->GetBackground(avatarId)));
    }
    if (dataFrames) {
        if (imgFrame) {
            imgFrame->setSprite(engine::SpriteLibrary::Load(dataFrames->GetFrame(frameId)));
            // The native size comes from the current sprite, so this has to follow setSprite.
            imgFrame->SetNativeSize();
        }
        if (imgMaskFrame) {
            imgMaskFrame->setSprite(engine::SpriteLibrary::Load(dataFrames->GetMask(frameId)));
            imgMaskFrame->SetNativeSize();
        }
    }
}

void UiAvatar::Update() {
    auto* store = Pelican::PlayerDataManager::Instance();
    if (!store) return;
    if (!shown_ || store->GetEquippedAvatar() != shownAvatar_ || store->GetEquippedFrames() != shownFrame_)
        Init();
}

}  // namespace Quillo::Minigame::UserLevel
