#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

struct D_Avatars;
struct D_Frames;
namespace engine {
class Image;
}

namespace Quillo::Minigame::UserLevel {

// The equipped avatar in its frame. Before anything is equipped (stored id -1), or with an id the
// catalogue does not hold, it shows the default avatar and frame. It follows the equipped ids as they
// change, so the top bar and the profile always show the same face.
class UiAvatar : public engine::Component {
public:
    const D_Avatars* dataAvatars = nullptr;
    engine::Ref<engine::Image> imgAvatar;
    engine::Ref<engine::Image> imgBgAvatar;
    const D_Frames* dataFrames = nullptr;
    engine::Ref<engine::Image> imgFrame;
    engine::Ref<engine::Image> imgMaskFrame;

    void Init();
    void Update() override;

private:
    bool shown_ = false;
    int shownAvatar_ = -1;
    int shownFrame_ = -1;
};

}  // namespace Quillo::Minigame::UserLevel
