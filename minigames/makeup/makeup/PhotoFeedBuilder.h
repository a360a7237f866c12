#pragma once

#include "minigames/makeup/makeup/ItemPhotoFeed.h"

namespace engine {
class SceneObject;
}

namespace TobiRK::Minigame::MakeUpASMR {

class PhotoFeedPost;
class UIPhotoFeed;

struct PhotoFeedPanels {
    UIPhotoFeed* feed = nullptr;
    PhotoFeedPost* post = nullptr;
};

// The photo feed and its opened-post panel on the canvas, both hidden: `pageCount` pages of three posts,
// each post's picture made by `picture`.
PhotoFeedPanels BuildPhotoFeed(engine::SceneObject* canvas, int pageCount, FeedPictureFactory picture);

// The feed's picture of a finished look: a portrait with three choice slots (eyes, cheeks, lips) of three
// options each.
FeedPictureFactory FeedPortrait();

}  // namespace TobiRK::Minigame::MakeUpASMR
