#pragma once

#include "core/ui/UICanvas.h"
#include "engine/scene/Object.h"
#include "hub/chooser/ItemScroller.h"

namespace engine {
class Button;
class Image;
class SceneObject;
class Text;
}  // namespace engine

namespace TobiRK::Minigame::MakeUpASMR {

// The make-up level list screen.
class UILevelMakeUp : public UICanvas {
public:
    bool ClosesOnBack() const override { return false; }
};

// One make-up level page: dimmed with a lock badge until unlocked; a locked page opens through a rewarded
// video, and the level then stays open.
class ItemLevelMakeUp : public Pelican::ItemScroller {
public:
    static constexpr const char* kVideoPlacement = "video_choose_make_up";

    engine::Ref<engine::Text> txtLvl;
    engine::Ref<engine::Image> imgLvl;
    engine::Ref<engine::SceneObject> objLock;
    engine::Ref<engine::Button> btnAll;
    bool isTouchDone = false;
    int numLevelMakeUp = 0;
    bool isWatchVideo = false;

    void Init(int numLvl) override;
    void OnClickBtnAll();
    void OnClickBtnVideo();
    void OnClickBtnPlay();
    void LoadLvl();

private:
    bool bound_ = false;
};

}  // namespace TobiRK::Minigame::MakeUpASMR
