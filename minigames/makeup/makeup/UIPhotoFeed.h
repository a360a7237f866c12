#pragma once

#include <vector>

#include "core/ui/UICanvas.h"
#include "engine/scene/Object.h"
#include "minigames/makeup/common/TransformRef.h"

namespace engine {
class Button;
class SceneObject;
class Text;
}  // namespace engine

namespace TobiRK::Minigame::MakeUpASMR {

class ItemPhotoFeed;

// The photo feed: pages of three posts, filled from the stored pictures newest first. Pages with a
// picture to show move under the shown-pages parent, the others under the hidden one; the label counts
// the pages shown.
class UIPhotoFeed : public UICanvas {
public:
    static constexpr int kPostsPerPage = 3;

    std::vector<engine::Ref<engine::SceneObject>> pages;
    std::vector<engine::Ref<ItemPhotoFeed>> posts;  // in page order, kPostsPerPage a page
    engine::Ref<engine::Text> textPage;
    TransformRef parentShow;
    TransformRef parentHide;
    engine::Ref<engine::Button> btnBack;
    int numPageShow = 0;

    void Start() override;
    void Show(bool isShown, bool isShowAni) override;
    // Lays the pages and posts out for the stored picture count.
    void Init();
    void OnClickBack();
};

}  // namespace TobiRK::Minigame::MakeUpASMR
