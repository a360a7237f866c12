/*
 * Shows a reward as either an avatar or a frame by switching between two images on the same item.
 * Sprites are looked up by the reward's id in the avatar or frame table.
 */
#include "hub/decor/ItemPreviewReward.h"

#include "engine/render/SpriteLibrary.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "hub/avatar/D_Avatars.h"
#include "hub/avatar/D_Frames.h"
#include "hub/decor/D_ChapterInfo.h"

namespace Quillo::Minigame::LobbyDecoration {

engine::RectTransform* ItemPreviewReward::RectTransform() {
    return engine::RectTransform::Require(gameObject());
}

void ItemPreviewReward::Display(const InfoChapterReward& info) {
    switch (info.typeReward) {
        case TypeReward::FRAME:
            // The avatar picture is hidden first because the item may have shown an avatar before;
            // the background keeps its current sprite.
            if (imgIcon) imgIcon->gameObject()->SetActive(false);
            if (imgIconFrame) {
                imgIconFrame->gameObject()->SetActive(true);
                // Without its table the image is still switched on, but with the sprite it already
                // had.
                if (dataFrames)
                    imgIconFrame->setSprite(engine::SpriteLibrary::Load(dataFrames->GetFrame(info.id)));
            }
            break;
        case TypeReward::AVATAR:
            if (imgIcon) {
                imgIcon->gameObject()->SetActive(true);
                if (dataAvatars)
                    imgIcon->setSprite(engine::SpriteLibrary::Load(dataAvatars->GetIcon(info.id)));
            }
            if (imgIconFrame) imgIconFrame->gameObject()->SetActive(false);
            if (imgBg && dataAvatars)
                imgBg->setSprite(engine::SpriteLibrary::Load(dataAvatars->GetBackground(info.id)));
            break;
        // Other reward kinds have no picture here, so the item keeps whatever it showed last.
        default:
            break;
    }
}

}  // namespace Quillo::Minigame::LobbyDecoration
