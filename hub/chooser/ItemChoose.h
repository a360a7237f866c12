#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Button;
class Image;
class SceneObject;
}  // namespace engine

namespace Pelican {

class UIChooseItem;

// One button of an item row.
class ItemChoose : public engine::Component {
public:
    engine::Ref<engine::Button> btnChoose;
    engine::Ref<engine::Image> iconBtn;
    engine::Ref<engine::Image> iconBG;
    bool isVideo = false;
    int numChoose = 0;
    engine::Ref<UIChooseItem> uIChooseItem;
    engine::Ref<engine::SceneObject> objVideo;
    std::function<void()> ActionTouchBtn;

    void Bind();
    void Init(int numBtn, const std::string& imgBtn, bool isVideo, UIChooseItem* uIChooseItem, int numNow);
    void OnClickBtnChoose();
    // What a paid video does for a locked item.
    void OnVideoRewarded();

private:
    void Choose();
    bool bound_ = false;
};

}  // namespace Pelican
