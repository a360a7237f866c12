#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

struct D_Avatars;
struct D_Frames;
namespace engine {
class Image;
class RectTransform;
}  // namespace engine

namespace Quillo::Minigame::LobbyDecoration {

struct InfoChapterReward;

// One reward picture of a chapter: an avatar on its background, or a frame.
class ItemPreviewReward : public engine::Component {
public:
    engine::Ref<engine::Image> imgBg;
    engine::Ref<engine::Image> imgIcon;
    engine::Ref<engine::Image> imgIconFrame;
    const D_Avatars* dataAvatars = nullptr;
    const D_Frames* dataFrames = nullptr;

    engine::RectTransform* RectTransform();
    void Display(const InfoChapterReward& info);
};

}  // namespace Quillo::Minigame::LobbyDecoration
