#pragma once

#include "core/ui/UICanvas.h"
#include "engine/scene/Object.h"
#include "minigames/makeup/common/TransformRef.h"

namespace engine {
class Button;
class SceneObject;
class Transform;
class TweenAnimation;
}  // namespace engine

namespace TobiRK::Minigame::MakeUpASMR {

// The style upgrade offer over the finished look: free and unskippable the first time ever, later for a
// rewarded video and closable.
class UIUpgrade : public UICanvas {
public:
    static constexpr const char* kVideoPlacement = "video_asmr_upgrade_style";

    engine::Ref<engine::Button> btnUpgrade;
    engine::Ref<engine::Button> btnClose;
    TransformRef parentBGActor;
    engine::Ref<engine::SceneObject> itemBgActor;
    bool isWatchVideo = false;
    engine::Ref<engine::SceneObject> iconVideo;

    void Start() override;
    bool ClosesOnBack() const override { return false; }
    void Init();
    void OnClickBtnUpgrade();
    void OnReward();
    void OnClickBtnClose();

private:
    bool taken_ = false;
};

// The photo screen: its camera button flashes and ends the level.
class UIEnd : public UICanvas {
public:
    engine::Ref<engine::Button> btnCamera;
    bool isTouchBtnCam = false;
    // The flash: its object shows at the first tap and its tween plays at every tap.
    engine::Ref<engine::TweenAnimation> fxNhay;

    void Start() override;
    bool ClosesOnBack() const override { return false; }
    void Show(bool isShown, bool isShowAni) override;
    void Enter() { isTouchBtnCam = false; }
    void OnClickBtnCam();
};

}  // namespace TobiRK::Minigame::MakeUpASMR
