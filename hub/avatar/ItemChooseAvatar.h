#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "hub/avatar/D_Avatars.h"

namespace engine {
class Button;
class Image;
class SceneObject;
class Text;
}  // namespace engine

// One avatar of the profile's avatar list: owned avatars are equipped by a tap, others are bought with
// stars, a video or shown with their unlock condition.
class ItemChooseAvatar : public engine::Component {
public:
    engine::Ref<engine::Button> btnChoose;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Image> bgIcon;
    engine::Ref<engine::Text> txtPriceStar;
    engine::Ref<engine::SceneObject> videoHolder;
    engine::Ref<engine::SceneObject> lockHolder;
    engine::Ref<engine::SceneObject> chosenHolder;
    engine::Ref<engine::SceneObject> starHolder;
    const D_Avatars* dataAvatars = nullptr;
    DataAvatar dataItem;
    std::function<void()> OnItemChosen;

    void Start() override { SetUp(); }
    void Initialize(const DataAvatar& item);
    void OnClickBtnChoose();
    void OnRewardVideo();

private:
    void SetUp();
    bool isStarted = false;
};
