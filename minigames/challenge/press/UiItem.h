#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Button;
class Image;
class SceneObject;
}  // namespace engine

namespace Challenge::Hydra {

struct DataCollect;

// One choice of the item row: a tick while its object rides the belt, a video mark while it is locked.
class UiItem : public engine::Component {
public:
    static constexpr const char* kUnlockPlacement = "video_lvl_hydra";

    engine::Ref<engine::Button> btnItem;
    engine::Ref<engine::SceneObject> objTick;
    engine::Ref<engine::SceneObject> objVideo;
    engine::Ref<engine::Image> icon;
    const DataCollect* data = nullptr;
    bool isSelect = false;
    int id = 0;

    void Setup(int itemId);
    void OnClickItem();
    void OnRewardUnlock();
};

}  // namespace Challenge::Hydra
