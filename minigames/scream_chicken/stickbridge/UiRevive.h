#pragma once

#include "core/ui/UICanvas.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Object.h"

namespace engine {
class Button;
class Image;
class SceneObject;
class Text;
}  // namespace engine

namespace Quillo::Minigame::StickBridge {

class SBridge_LevelManager;

// The bridge game's revive popup: the first revive is free, later ones need a rewarded video; after a
// five-second countdown the level is lost.
class UiRevive : public UICanvas {
public:
    static constexpr const char* kFreeKey = "_revive_stickBridges_first_time_free";
    static constexpr const char* kPlacement = "_video_stickBridge_revive";

    engine::Ref<engine::SceneObject> imgVideo;
    engine::Ref<engine::Image> imgCountdownFill;
    engine::Ref<engine::Text> txtCountdownTime;
    engine::Ref<engine::Button> btnRevive;
    engine::Ref<engine::Button> btnNoThanks;
    engine::Ref<SBridge_LevelManager> levelManager;

    bool ClosesOnBack() const override { return false; }
    void Show(bool isShown, bool isShowAni) override;
    void OnClickBtnRevive();
    void OnClickBtnNoThanks();

private:
    engine::Routine CountDown();
    void StopCountDown();
    void Grant();

    engine::RoutineHandle countDownCoroutine_;
};

}  // namespace Quillo::Minigame::StickBridge
