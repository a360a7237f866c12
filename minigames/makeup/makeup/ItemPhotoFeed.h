#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "minigames/makeup/common/TransformRef.h"

namespace engine {
class Button;
class SceneObject;
class Text;
class Transform;
}  // namespace engine

namespace TobiRK::Minigame::MakeUpASMR {

class PhotoFeedPost;

// Builds the picture of a finished look under the given parent: a portrait with an `ItemBGActor` whose
// slots hold the options of its choices.
using FeedPictureFactory = std::function<engine::SceneObject*(engine::Transform* parent)>;

// One post of the photo feed: a button with a copy of a stored picture and its like count; a tap opens
// the post.
class ItemPhotoFeed : public engine::Component {
public:
    engine::Ref<engine::Button> btnPost;
    TransformRef parentPicture;
    engine::Ref<engine::Text> textLike;
    engine::Ref<engine::SceneObject> picture;  // the copy shown
    engine::Ref<PhotoFeedPost> photoFeedPost;
    FeedPictureFactory makePicture;
    int numTexture = -1;
    int numLike = 0;

    void Start() override;
    // Shows stored picture numTexture: a fresh copy with its stored options, and its like count.
    void Init(int numTextureShown);
    void OnClickPost();

    // A copy of stored picture numTexture under the parent, its slots set from the stored options.
    static engine::SceneObject* MakeCopy(const FeedPictureFactory& factory, engine::Transform* parent,
                                         int numTexture);
};

}  // namespace TobiRK::Minigame::MakeUpASMR
