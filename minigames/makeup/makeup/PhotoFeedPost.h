#pragma once

#include "core/ui/UICanvas.h"
#include "engine/scene/Object.h"
#include "minigames/makeup/common/TransformRef.h"
#include "minigames/makeup/makeup/ItemPhotoFeed.h"

namespace engine {
class Button;
class SceneObject;
class Text;
}  // namespace engine

namespace TobiRK::Minigame::MakeUpASMR {

// An opened post of the photo feed: a large copy of its picture, its like count and a back button.
class PhotoFeedPost : public UICanvas {
public:
    TransformRef parentPicture;
    engine::Ref<engine::Text> textLike;
    engine::Ref<engine::Button> btnBack;
    engine::Ref<engine::SceneObject> picture;
    int numTexture = -1;

    void Start() override;
    // Opens on a copy of stored picture numTextureShown with the given like count.
    void Open(const FeedPictureFactory& factory, int numTextureShown, int numLike);
    void OnClickBack();
};

}  // namespace TobiRK::Minigame::MakeUpASMR
