#pragma once

#include "engine/scene/Object.h"
#include "hub/chooser/ItemScroller.h"

namespace engine {
class Button;
class Image;
class SceneObject;
class Text;
}  // namespace engine

namespace TobiRK::Minigame::CutDress {

// One dress page of the level list: locked pages open with a rewarded video.
class ItemChooseLevel : public Pelican::ItemScroller {
public:
    static constexpr const char* kVideoPlacement = "video_lvl_cut_dress";

    engine::Ref<engine::Button> btnSelect;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::SceneObject> lockGroup;
    engine::Ref<engine::Text> txtLevel;
    int levelIndex = 0;
    bool unlocked = false;

    void Init(int index) override;
    void RefreshLockState();
    void OnClick();
    void OnRewarded();
};

}  // namespace TobiRK::Minigame::CutDress
